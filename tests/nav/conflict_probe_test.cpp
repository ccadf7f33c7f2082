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
    void Run() { ConflictProbe(flights, history, clock, workspace); }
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

TEST_F(ConflictProbeTest, AlreadyWithinFiftyMilesAlertsAtTheFirstMinuteOnEveryRun) {
    PlaceFlight(flights, 5, {"BAW1", "350", "82", 50, -20, 270});
    PlaceFlight(flights, 2, {"AAL2", "350", "82", 50.5, -20, 270});  // 30 NM north, same track
    Run();
    clock.local.second = 12;
    Run();
    EXPECT_EQ(historyList.lines,
              (std::vector<std::string>{"1415 CA/1416 F350 AAL2 BAW1", "1415 CA/1416 F350 AAL2 BAW1"}));
    EXPECT_EQ(flights[2].Conflicts, 1);  // counts are rebuilt, not added up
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
