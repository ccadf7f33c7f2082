/*
 * Checks the UTC clock arithmetic. ZuluNow turns a fake clock's local time and zone offset into
 * UTC by subtracting the offset and rolling the date. ClockLabelText builds "TMI" plus the UTC day
 * of year, HHNN:SS and " Z". The tests also cover the HHNN formats, the DateTime round trip
 * through seconds and minute-boundary counting.
 */
#include "core/zulu.h"

#include <gtest/gtest.h>

#include "../support/fakes.h"

namespace skua {
namespace {

TEST(ZuluNow, SubtractsTheZoneOffsetAndRollsTheDate) {
    struct Case {
        const char* name;
        DateTime local;
        int offsetSeconds;
        DateTime expected;
    } cases[] = {
        {"five hours behind UTC, evening", {2026, 3, 1, 22, 30, 0}, -5 * 3600, {2026, 3, 2, 3, 30, 0}},
        {"same zone in daylight time", {2026, 7, 1, 22, 30, 0}, -4 * 3600, {2026, 7, 2, 2, 30, 0}},
        {"one hour ahead, just after midnight", {2026, 1, 1, 0, 20, 0}, 3600, {2025, 12, 31, 23, 20, 0}},
        {"ahead with daylight time", {2026, 7, 1, 1, 0, 0}, 2 * 3600, {2026, 6, 30, 23, 0, 0}},
        {"UTC", {2024, 2, 29, 12, 0, 0}, 0, {2024, 2, 29, 12, 0, 0}},
        {"half-hour zone behind", {2026, 12, 31, 21, 0, 0}, -(3 * 3600 + 1800), {2027, 1, 1, 0, 30, 0}},
    };
    // A fresh FakeClock for each case, so no local time or offset carries over from the case
    // before.
    for (const Case& c : cases) {
        test::FakeClock clock;
        clock.local = c.local;
        clock.offsetSeconds = c.offsetSeconds;
        EXPECT_EQ(ZuluNow(clock), c.expected) << c.name;
    }
}

TEST(ClockLabel, DayOfUtcYearAndTime) {
    // 4 December 2026 is day 334 + 4 = 338. The day number is not padded, as the 1 January case
    // shows.
    EXPECT_EQ(ClockLabelText({2026, 12, 4, 2, 46, 12}), "TMI338 0246:12 Z");
    EXPECT_EQ(ClockLabelText({2026, 1, 1, 0, 0, 0}), "TMI1 0000:00 Z");
    // 2024 is a leap year, so 31 December is day 366; in 2025 it is day 365.
    EXPECT_EQ(ClockLabelText({2024, 12, 31, 23, 59, 59}), "TMI366 2359:59 Z");
    EXPECT_EQ(ClockLabelText({2025, 12, 31, 23, 59, 59}), "TMI365 2359:59 Z");
}

// At 20:00 local on 31 December with a -5 h offset, UTC is 01:00 on 1 January. The label uses that
// UTC date, so it shows day 1.
TEST(ClockLabel, DayFollowsUtcDateNotLocalDate) {
    test::FakeClock clock;
    clock.local = {2026, 12, 31, 20, 0, 0};
    clock.offsetSeconds = -5 * 3600;  // already 1 January in UTC
    EXPECT_EQ(ClockLabelText(ZuluNow(clock)), "TMI1 0100:00 Z");
}

TEST(TimeFormats, FourDigitsAndSeconds) {
    EXPECT_EQ(FormatHHNN({2026, 1, 1, 3, 5, 9}), "0305");
    EXPECT_EQ(FormatHHNNSS({2026, 1, 1, 3, 5, 9}), "0305:09");
    EXPECT_EQ(FormatHHNN({2026, 1, 1, 23, 59, 0}), "2359");
    EXPECT_EQ(FormatHHNN({2026, 1, 1, 0, 0, 0}), "0000");
}

// 2000 is a leap year by the 400-year rule and 2100 is not by the 100-year rule, so both century
// cases are covered, along with the epoch itself.
TEST(DateTime, RoundTripsThroughSecondsAcrossLeapDays) {
    for (DateTime t : {DateTime{2024, 2, 28, 23, 59, 59}, DateTime{2024, 2, 29, 0, 0, 0}, DateTime{2000, 3, 1, 0, 0, 0},
                       DateTime{2100, 2, 28, 12, 0, 0}, DateTime{1970, 1, 1, 0, 0, 0}})
        EXPECT_EQ(DateTime::FromSeconds(t.ToSeconds()), t);
    EXPECT_EQ((DateTime{2024, 2, 28, 23, 59, 59}.AddSeconds(1)), (DateTime{2024, 2, 29, 0, 0, 0}));
    EXPECT_EQ((DateTime{2023, 2, 28, 23, 59, 59}.AddSeconds(1)), (DateTime{2023, 3, 1, 0, 0, 0}));
}

// Counts minute changes rather than elapsed time. 10:00:59 to 11:00:00 is 59 min 1 s but crosses
// 60 boundaries, and 10:00:00 to 10:59:59 crosses 59.
TEST(DateTime, MinuteBoundariesIgnoreSeconds) {
    EXPECT_EQ(MinuteBoundariesBetween({2026, 1, 1, 10, 0, 59}, {2026, 1, 1, 11, 0, 0}), 60);
    EXPECT_EQ(MinuteBoundariesBetween({2026, 1, 1, 10, 0, 0}, {2026, 1, 1, 10, 59, 59}), 59);
}

}  // namespace
}  // namespace skua
