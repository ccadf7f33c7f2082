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

// A whole number from `low` to `high`; none for anything else.
std::optional<int> WholeNumber(const QSettings& file, const char* key, int low, int high) {
    bool whole = false;
    const int value = file.value(key).toString().trimmed().toInt(&whole);
    if (!whole || value < low || value > high) return std::nullopt;
    return value;
}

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

    settings.overdueMinutes =
        WholeNumber(file, "alerts/overdueMinutes", 0, kLongestOverdueMinutes).value_or(settings.overdueMinutes);
    ConformanceLimits& limits = settings.conformance;
    limits.levelToleranceFeet =
        WholeNumber(file, "alerts/levelToleranceFeet", 100, 2000).value_or(limits.levelToleranceFeet);
    limits.routeToleranceNm = WholeNumber(file, "alerts/routeToleranceNm", 2, 100).value_or(limits.routeToleranceNm);
    limits.noClearanceMinutes =
        WholeNumber(file, "alerts/noClearanceMinutes", 5, 120).value_or(limits.noClearanceMinutes);

    settings.networkPositions = OnOff(file, "network/positions").value_or(settings.networkPositions);
    settings.networkTraffic = OnOff(file, "network/traffic").value_or(settings.networkTraffic);
    settings.autoReports = OnOff(file, "network/autoReports").value_or(settings.autoReports);
    settings.reviseMinutes =
        WholeNumber(file, "network/reviseMinutes", 1, kWidestReviseMinutes).value_or(settings.reviseMinutes);
    return settings;
}

}  // namespace skua
