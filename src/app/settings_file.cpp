#include "settings_file.h"

#include <QSettings>
#include <QUrl>

namespace skua {

namespace {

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
    return settings;
}

}  // namespace skua
