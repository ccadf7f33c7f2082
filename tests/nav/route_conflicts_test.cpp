/*
 * Checks two helpers with tables of cases. MinutesOfDay turns a time text into minutes past
 * midnight. RouteConflicts::Count marks each flight in a FlightStore with how many other flights
 * conflict with it. The Count helper below copies each RouteFlight into a store slot and runs the
 * counter once over the whole store. It then reads the Conflicts field back from the same slots in
 * input order, so each expected vector lines up with its sky.
 */
#include "nav/route_conflicts.h"

#include <gtest/gtest.h>

#include "nav/minutes_of_day.h"

namespace skua {
namespace {

// Per the cases, no range check applies: "930" is expected to give 93 hours 30 minutes, 5610. Any
// text with a non-digit, a colon or no characters yields no value.
TEST(MinutesOfDay, ReadsHoursAndMinutesOfNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<int> minutes;
    };
    const Case cases[] = {
        {"1415", 14 * 60 + 15}, {"0005", 5}, {"2355", 23 * 60 + 55},
        {"930", 93 * 60 + 30},  // the first two characters are the hours
        {"1e3", std::nullopt},   // a number as a whole, but "1e" is not one
        {"", std::nullopt},      {"14:15", std::nullopt}, {"ABCD", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MinutesOfDay(c.text), c.minutes) << c.text;
}

// Holds only the FlightSlot fields the counter reads. FL defaults to "350" and Inbound to 0, so
// the segment cases can leave them out.
struct RouteFlight {
    std::string WPT1, WPT1Z, WPT2, WPT2Z, FL = "350";
    int16_t Inbound = 0;
};

struct RouteCase {
    const char* meaning;
    std::vector<RouteFlight> sky;
    std::vector<int32_t> counts;
};

// Slot indices step by 7 (0, 7, 14), so the counter must find flights spread over the table and
// not only in its first slots. The same index formula reads the counts back.
std::vector<int32_t> Count(const std::vector<RouteFlight>& sky) {
    FlightStore flights;
    for (size_t i = 0; i < sky.size(); ++i) {
        FlightSlot& f = flights[static_cast<int>(i) * 7];  // spread over the table
        f.Flightnum = "F" + std::to_string(i);
        f.WPT1 = sky[i].WPT1;
        f.WPT1Z = sky[i].WPT1Z;
        f.WPT2 = sky[i].WPT2;
        f.WPT2Z = sky[i].WPT2Z;
        f.FL = sky[i].FL;
        f.Inbound = sky[i].Inbound;
    }
    RouteConflicts routes;
    routes.Count(flights);
    std::vector<int32_t> counts;
    for (size_t i = 0; i < sky.size(); ++i) counts.push_back(flights[static_cast<int>(i) * 7].Conflicts);
    return counts;
}

// Per the cases, two flights at one entry fix conflict only when all of these hold: both are
// inbound, their levels match as text, both times parse, and the times are under ten minutes
// apart. Times do not wrap at midnight, so 2355 and 0001 count as 1434 minutes apart. In "three in
// a row" the middle flight is 8 minutes from each neighbour and scores 2, while the outer pair, 16
// minutes apart, do not conflict.
TEST(RouteConflicts, SameEntryFixWithinTenMinutes) {
    const RouteCase cases[] = {
        {"9 minutes apart", {{"ETIKI", "1400", "", "", "350", 1}, {"ETIKI", "1409", "", "", "350", 1}}, {1, 1}},
        {"10 minutes apart", {{"ETIKI", "1400", "", "", "350", 1}, {"ETIKI", "1410", "", "", "350", 1}}, {0, 0}},
        {"not both inbound", {{"ETIKI", "1400", "", "", "350", 1}, {"ETIKI", "1405", "", "", "350", 0}}, {0, 0}},
        {"levels compared as text", {{"ETIKI", "1400", "", "", "350", 1}, {"ETIKI", "1405", "", "", "0350", 1}}, {0, 0}},
        {"no plain time", {{"ETIKI", "1400", "", "", "350", 1}, {"ETIKI", "1e3", "", "", "350", 1}}, {0, 0}},
        {"across midnight is a whole day",
         {{"ETIKI", "2355", "", "", "350", 1}, {"ETIKI", "0001", "", "", "350", 1}},
         {0, 0}},
        {"three in a row",
         {{"ETIKI", "1400", "", "", "350", 1}, {"ETIKI", "1408", "", "", "350", 1}, {"ETIKI", "1416", "", "", "350", 1}},
         {1, 2, 1}},
    };
    for (const RouteCase& c : cases) EXPECT_EQ(Count(c.sky), c.counts) << c.meaning;
}

// Flights on the same WPT1 to WPT2 leg conflict when both WPT2 times are present and under ten
// minutes apart; the WPT1 times play no part. Flights on the reciprocal leg at the same level
// conflict whatever their times or inbound flags. A leg from a fix to itself matches another such
// flight under both rules, hence 2 each. A lone flight never conflicts with itself.
TEST(RouteConflicts, SameSegment) {
    const RouteCase cases[] = {
        {"same direction 9 minutes apart at the next fix",
         {{"5020", "1300", "5030", "1340"}, {"5020", "1330", "5030", "1349"}},
         {1, 1}},
        {"same direction 10 minutes apart", {{"5020", "", "5030", "1340"}, {"5020", "", "5030", "1350"}}, {0, 0}},
        {"same direction without an estimate", {{"5020", "", "5030", "1340"}, {"5020", "", "5030", ""}}, {0, 0}},
        {"reciprocal whatever the times", {{"5020", "", "5030", "0100"}, {"5030", "", "5020", "2300"}}, {1, 1}},
        {"reciprocal counts inbound flights too",
         {{"5020", "", "5030", "", "350", 1}, {"5030", "", "5020", "", "350", 0}},
         {1, 1}},
        {"reciprocal at another level", {{"5020", "", "5030", ""}, {"5030", "", "5020", "", "360"}}, {0, 0}},
        {"one fix twice: both rules", {{"5020", "", "5020", "1400"}, {"5020", "", "5020", "1401"}}, {2, 2}},
        {"one fix twice alone", {{"5020", "", "5020", "1400"}}, {0}},
    };
    for (const RouteCase& c : cases) EXPECT_EQ(Count(c.sky), c.counts) << c.meaning;
}

}  // namespace
}  // namespace skua
