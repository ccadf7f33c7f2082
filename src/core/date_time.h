#pragma once
// Calendar date and time of day to the second, without a time zone: whether a value
// means local time or UTC depends on where it came from.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skua {

struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Seconds since 0001-01-01 00:00:00 on the proleptic Gregorian calendar.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);

    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    DateTime AddMinutes(int64_t minutes) const { return AddSeconds(minutes * 60); }
    // Midnight at the start of this date.
    DateTime DateOnly() const { return DateTime{year, month, day, 0, 0, 0}; }

    // Day of the year, 1 January = 1.
    int DayOfYear() const;

    bool operator==(const DateTime&) const = default;
};

// "hhnn": hour of the 24-hour clock and minute, four digits.
std::string FormatHHNN(const DateTime& t);
// "hhnn:ss".
std::string FormatHHNNSS(const DateTime& t);
// Minutes of the day of a time of day written "hhnn": four digits, hours 00 to 23 and
// minutes 00 to 59, nothing else; none for any other text.
std::optional<int> ReadHHNN(std::string_view hhnn);

// Whole minute boundaries crossed from `from` to `to` (seconds not counted).
int64_t MinuteBoundariesBetween(const DateTime& from, const DateTime& to);

// UTC seconds since 1970 of a UTC date and time.
int64_t UnixSeconds(const DateTime& utc);

}  // namespace skua
