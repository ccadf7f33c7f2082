/*
 * Checks EstimateZulu, which takes a reported fix, its time, the next fix, a flight level and a
 * Mach and returns the four-digit time at the next fix, or an empty string when any input cannot
 * be used. All cases use the shared fixture's resolver and its clock. The tests also expect whole
 * days of an enormous travel time to drop out, and only the first unknown fix to reach the history
 * list.
 */
#include "nav/estimate.h"

#include "nav_fixture.h"

namespace skua {
namespace {

using Estimate = test::NavFixture;

TEST_F(Estimate, WorkedExampleAndRounding) {
    struct Case {
        const char* meaning;
        std::string from, time, to, FL, Mach, expected;
    };
    // 5020 -> 5030 is 385.39 NM, 5020 -> 5120 60 NM. From FL360 up the speed of sound is
    // 576 kt, so Mach 25 flies 60 NM in 25 minutes and Mach 50.403... in 12.4.
    const Case cases[] = {
        {"worked example: 49.3 minutes", "5020", "1230", "5030", "350", "82", "1319"},
        {"past midnight wraps", "5020", "2350", "5120", "360", "25", "0015"},
        {"12.4 minutes add 12", "5020", "1200", "5120", "360", "50.40322580645", "1212"},
        {"12.6 minutes add 13", "5020", "1200", "5120", "360", "49.60317460317", "1213"},
        {"half a minute in the time goes to the even minute", "5020", "12.5", "5120", "360", "25", "1225"},
        {"same fix: no travel", "5020", "1230", "5020", "350", "82", "1230"},
        {"unknown next fix", "5020", "1230", "NOWHERE", "350", "82", ""},
        {"no level", "5020", "1230", "5030", "", "82", ""},
        {"no time", "5020", "", "5030", "350", "82", ""},
        {"speed 0 from an unconverted airspeed", "5020", "1230", "5030", "350", "T480", ""},
        {"negative speed", "5020", "1230", "5030", "350", "-82", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        // SCOPED_TRACE labels a failure with the case's meaning, because every case shares this
        // one expectation.
        EXPECT_EQ(EstimateZulu(resolver, clock, c.from, c.time, c.to, c.FL, c.Mach), c.expected);
    }
}

TEST_F(Estimate, ACrawlingSpeedStillGivesATimeOfDay) {
    // Some 10^304 minutes of travel: whole days drop out before the sum is formed.
    const std::string estimate = EstimateZulu(resolver, clock, "5020", "1230", "5030", "350", "1e-300");
    // Four characters as HHMM, with hours below 24 and minutes below 60, show that the huge sum
    // was reduced to a time of day and not left to overflow.
    ASSERT_EQ(estimate.size(), 4u);
    EXPECT_LT(std::stoi(estimate.substr(0, 2)), 24);
    EXPECT_LT(std::stoi(estimate.substr(2)), 60);
}

TEST_F(Estimate, UnknownFromFixIsTheOnlyOneReported) {
    EXPECT_EQ(EstimateZulu(resolver, clock, "XXXXX", "1230", "YYYYY", "350", "82"), "");
    // YYYYY is unknown as well, but the test expects a single line naming only the from fix; 1415
    // is the fixture clock's time.
    ASSERT_EQ(historyList.lines.size(), 1u);
    EXPECT_EQ(historyList.lines[0], "1415 UNID WPT XXXXX");
}

}  // namespace
}  // namespace skua
