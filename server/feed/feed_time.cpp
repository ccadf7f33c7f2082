/*
 * Turns the feed's text times into Unix seconds. Fixed positions of the yyyy-mm-ddThh:nn:ss head
 * are read as digits, range-checked and converted; anything after the seconds, such as a fraction
 * or 'Z', is ignored.
 */
#include "feed/feed_time.h"

#include "core/date_time.h"
#include "core/text.h"

namespace skua::server {
namespace {

// The number of `digits` digits at `at`, or -1.
int DigitsAt(std::string_view text, std::size_t at, std::size_t digits) {
    const std::string_view piece = text.substr(at, digits);
    // substr stops at the end of the text, so a piece cut short fails the size check, and any
    // non-digit fails the second test.
    if (piece.size() != digits || !IsAllDigits(piece)) return -1;
    int value = 0;
    for (const char c : piece) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::optional<int64_t> FeedTimeSeconds(std::string_view text) {
    // yyyy-mm-ddThh:nn:ss
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const DateTime time{DigitsAt(text, 0, 4),  DigitsAt(text, 5, 2),  DigitsAt(text, 8, 2),
                        DigitsAt(text, 11, 2), DigitsAt(text, 14, 2), DigitsAt(text, 17, 2)};
    // DigitsAt's -1 falls below every lower bound here, so one bad field refuses the whole time.
    // Second 60 lets a leap second through, and day 31 passes in every month.
    if (time.year < 0 || time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 || time.hour < 0 ||
        time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 || time.second > 60)
        return std::nullopt;
    return UnixSeconds(time);
}

}  // namespace skua::server
