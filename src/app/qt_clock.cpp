#include "qt_clock.h"

#include <QDateTime>
#include <QLocale>

namespace skua::app {

DateTime QtClock::LocalNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

int QtClock::LocalOffsetSeconds() { return QDateTime::currentDateTime().offsetFromUtc(); }

// The system's short date and long time, as a controller's desktop shows them; the long
// time's zone name is left out, since the log line is local time by definition.
std::string QtClock::FormatGeneralDate(const DateTime& local) {
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    const QDate date(local.year, local.month, local.day);
    const QTime time(local.hour, local.minute, local.second);
    return (locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(time, timeFormat.trimmed()))
        .toStdString();
}

}  // namespace skua::app
