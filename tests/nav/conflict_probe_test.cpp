#include "nav/conflict_probe.h"

#include "../support/probe_sky.h"
#include "../support/reference_probe.h"
#include "nav_fixture.h"

namespace skua {
namespace {

using test::PlaceFlight;
using test::SkyFlight;

// Speeds from FL360 up are Mach / 100 x 576 kt: Mach 10.41666... flies 60 kt.
const std::string kSixtyKnots = "10.416666666667";

struct ConflictProbeTest : test::NavFixture {
    FlightStore flights;
    ProbeWorkspace workspace;
    ConflictAlerts said;
    bool Run() { return ConflictProbe(flights, history, clock, workspace, said); }
};

TEST(ConflictAlertLine, NamesNowThenLevelAndBothFlights) {
    EXPECT_EQ(ConflictAlertLine({2026, 12, 4, 14, 15, 0}, 32, "350", "DAL45", "VIR3"), "1415 CA/1447 F350 DAL45 VIR3");
    EXPECT_EQ(ConflictAlertLine({2026, 12, 4, 23, 50, 0}, 15, "340", "A", "B"), "2350 CA/0005 F340 A B");
}

TEST_F(ConflictProbeTest, ConvergingSixtyMilesApartAtOneHundredTwentyKnots) {
    PlaceFlight(flights, 3, {"NORTHB", "360", kSixtyKnots, 50, -20, 0});
    PlaceFlight(flights, 8, {"SOUTHB", "360", kSixtyKnots, 51, -20, 180});
    Run();
    ASSERT_EQ(historyList.lines.size(), 1u);
    EXPECT_EQ(historyList.lines[0], "1415 CA/1421 F360 NORTHB SOUTHB");
    EXPECT_EQ(historyList.current, 0);
    EXPECT_EQ(LogText(), "1415 CA/1421 F360 NORTHB SOUTHB\r\n");
    EXPECT_EQ(flights[3].Conflicts, 1);
    EXPECT_EQ(flights[8].Conflicts, 1);
}

// The run says whether any count changed, for the lists that show the conflict mark.
TEST_F(ConflictProbeTest, AlreadyWithinFiftyMilesIsSaidOnceAndCountedOnEveryRun) {
    PlaceFlight(flights, 5, {"BAW1", "350", "82", 50, -20, 270});
    PlaceFlight(flights, 2, {"AAL2", "350", "82", 50.5, -20, 270});  // 30 NM north, same track
    EXPECT_TRUE(Run());
    clock.local.second = 12;
    EXPECT_FALSE(Run());
    EXPECT_EQ(historyList.lines, (std::vector<std::string>{"1415 CA/1416 F350 AAL2 BAW1"}));
    EXPECT_EQ(flights[2].Conflicts, 1);  // counts are rebuilt, not added up
    EXPECT_EQ(flights[5].Conflicts, 1);

    flights[2].FL = "370";
    EXPECT_TRUE(Run());
    EXPECT_EQ(flights[2].Conflicts, 0);
    EXPECT_FALSE(Run());
}

// A pair is said when it first conflicts, again when its predicted loss has moved a minute
// or more from the time said (in one step or bit by bit), and when it conflicts anew: after
// a clear run, or as another flight in the same slot.
TEST_F(ConflictProbeTest, AConflictIsSaidOnceUntilItsLossMovesOrItStartsAnew) {
    for (auto [slot, callsign] : {std::pair{1, "AAA"}, {2, "BBB"}, {3, "CCC"}})
        PlaceFlight(flights, slot, {callsign, "350", "82", 50, -20, 270});
    struct Step {
        const char* what;
        int hour, minute, second;
        std::vector<ConflictAlert> alerts;
        std::vector<std::string> said;
    };
    const Step steps[] = {
        {"first found", 14, 15, 0, {{1, 2, 10}}, {"1415 CA/1425 F350 AAA BBB"}},
        {"loss 40 s later", 14, 15, 40, {{1, 2, 10}}, {}},
        {"loss 70 s after the time said, 30 s after the last run's", 14, 16, 10, {{1, 2, 10}},
         {"1416 CA/1426 F350 AAA BBB"}},
        {"loss nearly two minutes earlier at once", 14, 16, 22, {{1, 2, 8}}, {"1416 CA/1424 F350 AAA BBB"}},
        {"a second pair joins", 14, 16, 34, {{1, 2, 8}, {1, 3, 5}}, {"1416 CA/1421 F350 AAA CCC"}},
        {"the first pair clear", 14, 16, 46, {{1, 3, 5}}, {}},
        {"the first pair conflicts again", 14, 16, 58, {{1, 2, 9}, {1, 3, 5}}, {"1416 CA/1425 F350 AAA BBB"}},
        {"nothing changes", 14, 17, 10, {{1, 2, 8}, {1, 3, 4}}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        historyList.Clear();
        said.Say(flights, step.alerts, history, {2026, 12, 4, step.hour, step.minute, step.second});
        EXPECT_EQ(historyList.lines, step.said);
    }
    flights.ClearSlot(2);
    PlaceFlight(flights, 2, {"DDD", "350", "82", 50, -20, 270});
    historyList.Clear();
    said.Say(flights, {{1, 2, 8}, {1, 3, 4}}, history, {2026, 12, 4, 14, 17, 22});
    EXPECT_EQ(historyList.lines, (std::vector<std::string>{"1417 CA/1425 F350 AAA DDD"}));
    EXPECT_NE(LogText().find("1417 CA/1425 F350 AAA DDD\r\n"), std::string::npos);
}

TEST_F(ConflictProbeTest, OnlyFlightsInTheAreaAtTheSameLevelAreFlownForward) {
    PlaceFlight(flights, 0, {"A", "350", "82", 50, -20, 270});
    PlaceFlight(flights, 1, {"B", "350", "82", 50.5, -20, 270});
    flights[1].Inbound = 1;
    PlaceFlight(flights, 2, {"C", "0350", "82", 50.5, -20, 270});
    PlaceFlight(flights, 3, {"D", "350", "", 50.5, -20, 270});
    PlaceFlight(flights, 4, {"E", "350", "82", kNoValue, -20, 270});
    PlaceFlight(flights, 5, {"F", "350", "82", 50.5, -20, kNoValue});
    Run();
    EXPECT_TRUE(historyList.lines.empty());
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(flights[slot].Conflicts, 0) << slot;
}

TEST_F(ConflictProbeTest, ApartAndDivergingOrTooFarStaysClear) {
    PlaceFlight(flights, 0, {"A", "350", "82", 50, -20, 270});
    PlaceFlight(flights, 1, {"B", "350", "82", 51, -20, 270});  // 60 NM abeam on a parallel track
    PlaceFlight(flights, 2, {"C", "350", "82", 60, -40, 90});
    Run();
    EXPECT_TRUE(historyList.lines.empty());
}

TEST_F(ConflictProbeTest, ArithmeticThatFailsSkipsThePairAndTheRunGoesOn) {
    PlaceFlight(flights, 0, {"FAST", "370", "1e308", 50, -20, 270});  // speed beyond any number
    PlaceFlight(flights, 1, {"NEAR", "370", "82", 50.1, -20, 270});
    PlaceFlight(flights, 2, {"POLE", "370", "82", 90, -20, 0});
    PlaceFlight(flights, 3, {"ALSO", "370", "82", 50.2, -20, 270});
    Run();
    EXPECT_EQ(historyList.lines, (std::vector<std::string>{"1415 CA/1416 F370 NEAR ALSO"}));
    EXPECT_EQ(flights[0].Conflicts, 0);
}

TEST_F(ConflictProbeTest, APairIsGivenUpAtTheFirstMinuteItsArithmeticFails) {
    // Flying over the pole, POLAR's position cannot be computed at minute 21 (the arcsine
    // of its latitude rounds beyond 1); after it the longitude formula turns it back south
    // on its meridian, into FOLLOWER's path (under 50 NM at minute 23). CHASER, close
    // behind POLAR, crosses the pole without a failure and meets FOLLOWER the same way.
    PlaceFlight(flights, 0, {"POLAR", "370", "82", 87.2448000000513, -20, 0});
    PlaceFlight(flights, 1, {"FOLLOWER", "370", "82", 86, -20, 0});
    PlaceFlight(flights, 2, {"CHASER", "370", "82", 87.2, -20, 0});
    Run();
    EXPECT_EQ(historyList.lines, (std::vector<std::string>{"1415 CA/1416 F370 POLAR CHASER",
                                                           "1415 CA/1438 F370 FOLLOWER CHASER"}));
    ListControl referenceList{"listHistory"};
    HistoryLog referenceHistory{referenceList, "/dev/null"};
    test::ReferenceConflictProbe(flights, referenceHistory, clock);
    EXPECT_EQ(referenceList.lines, historyList.lines);
}

TEST_F(ConflictProbeTest, CountsAddUpOverTheRules) {
    PlaceFlight(flights, 0, {"A", "350", "82", 50, -20, 270});
    PlaceFlight(flights, 1, {"B", "350", "82", 50.5, -20, 270});
    flights[0].WPT1 = flights[1].WPT2 = "5020";
    flights[0].WPT2 = flights[1].WPT1 = "5030";
    flights[7].Conflicts = 4;  // a free slot keeps nothing from an earlier run
    Run();
    EXPECT_EQ(flights[0].Conflicts, 2);
    EXPECT_EQ(flights[1].Conflicts, 2);
    EXPECT_EQ(flights[7].Conflicts, 0);
}

}  // namespace
}  // namespace skua
