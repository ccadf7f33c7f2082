#include "settings_file.h"

#include <QSettings>
#include <QUrl>
#include <optional>

namespace skua {

namespace {

// The widest difference from the network's estimate left unrevised.
constexpr int kWidestReviseMinutes = 60;

// "on" or "off"; none for anything else.
std::optional<bool> OnOff(const QSettings& file, const char* key) {
    const QString value = file.value(key).toString().trimmed().toLower();
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

// An estimate further back than this counts as tomorrow's, so no longer margin can alert.
constexpr int kLongestOverdueMinutes = 12 * 60;

bool IsWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

// host or host:port, nothing that could add a path, a query or a user to the address.
bool IsHostAndPort(const QString& text) {
    const QUrl url("http://" + text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.path().isEmpty() && !url.hasQuery() &&
           !url.hasFragment() && url.userInfo().isEmpty() &&
           url.authority().compare(text, Qt::CaseInsensitive) == 0;
}

}  // namespace

Settings LoadSettings(const QString& iniFile) {
    Settings settings;
    const QSettings file(iniFile, QSettings::IniFormat);

    const QString natPage = file.value("nat/pageUrl").toString().trimmed();
    if (IsWebAddress(natPage)) settings.natPageUrl = natPage.toStdString();

    const QString scheme = file.value("service/scheme").toString().trimmed().toLower();
    if (scheme == "http" || scheme == "https") settings.serviceScheme = scheme.toStdString();

    const QString host = file.value("service/host").toString().trimmed();
    if (IsHostAndPort(host)) settings.serviceHost = host.toStdString();

    settings.fixFile = file.value("navdata/fixFile").toString().trimmed().toStdString();

    settings.plotView = file.value("plot/view").toString().trimmed().toStdString();

    bool whole = false;
    const int overdue = file.value("alerts/overdueMinutes").toString().trimmed().toInt(&whole);
    if (whole && overdue >= 0 && overdue <= kLongestOverdueMinutes) settings.overdueMinutes = overdue;

    settings.networkPositions = OnOff(file, "network/positions").value_or(settings.networkPositions);
    settings.networkTraffic = OnOff(file, "network/traffic").value_or(settings.networkTraffic);
    settings.autoReports = OnOff(file, "network/autoReports").value_or(settings.autoReports);
    const int revise = file.value("network/reviseMinutes").toString().trimmed().toInt(&whole);
    if (whole && revise >= 1 && revise <= kWidestReviseMinutes) settings.reviseMinutes = revise;
    return settings;
}

}  // namespace skua
