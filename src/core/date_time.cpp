/*
 * Converts between calendar dates and a count of seconds on a fixed day scale, and formats and
 * reads four-digit times. ToSeconds and FromSeconds rest on the two calendar routines, which use
 * the same day offset and so invert each other; FloorDiv keeps negative counts rounding down. The
 * other functions go through ToSeconds.
 */
#include "date_time.h"

#include <cstdio>

#include "text.h"

namespace skua {

namespace {

// Days from 0001-01-01 to the given civil date (after H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March so that the leap day ends a year: January and February belong
    // to the previous year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year: 1 March (m 3, d 1) gives (0 + 2) / 5 + 0 = 0; 1 January (m
    // 1) gives (1530 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306 - 365;  // shift the epoch from 0000-03-01 to 0001-01-01
}

// Inverse of DaysFromCivil: adds back the same offset, then splits the count into 400-year eras of
// 146097 days, a year of the era, and a March-based day and month.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 306 + 365;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Removing the leap days counted so far (one per 1460 days, none per 36524, and the era's last
    // day) lets a division by 365 give the year of the era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next civil year.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds toward minus infinity: FloorDiv(-1, 60) is -1 where -1 / 60 is 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    // Floor division keeps rest from 0 to 86399 for negative counts: -1 gives days -1 and rest
    // 86399, which is 23:59:59.
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t rest = seconds - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int DateTime::DayOfYear() const {
    // 1 January gives 1; 31 December gives 366 in a leap year.
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

std::string FormatHHNN(const DateTime& t) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d%02d", t.hour, t.minute);
    return buf;
}

std::string FormatHHNNSS(const DateTime& t) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02d%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

std::optional<int> ReadHHNN(std::string_view hhnn) {
    // Exactly four digits with hours below 24 and minutes below 60: "0930" gives 570; "2400" and
    // "930" give none.
    if (hhnn.size() != 4 || !IsAllDigits(hhnn)) return std::nullopt;
    const int hours = (hhnn[0] - '0') * 10 + (hhnn[1] - '0');
    const int minutes = (hhnn[2] - '0') * 10 + (hhnn[3] - '0');
    if (hours >= 24 || minutes >= 60) return std::nullopt;
    return hours * 60 + minutes;
}

int64_t MinuteBoundariesBetween(const DateTime& from, const DateTime& to) {
    // Counts minute marks crossed, not whole minutes elapsed: 12:00:59 to 12:01:00 gives 1, and
    // 12:00:00 to 12:00:59 gives 0.
    return FloorDiv(to.ToSeconds(), 60) - FloorDiv(from.ToSeconds(), 60);
}

int64_t UnixSeconds(const DateTime& utc) {
    // Computed once; subtracting it makes the result independent of where the day scale starts.
    static const int64_t epoch = DateTime{1970, 1, 1, 0, 0, 0}.ToSeconds();
    return utc.ToSeconds() - epoch;
}

}  // namespace skua
