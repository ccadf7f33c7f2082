/*
 * Tests how network positions move a flight's route on without the controller. The fixture puts
 * BAW12 in slot 4 and loads track A. Sees feeds fixes into NetworkTraffic, and Apply passes the
 * table, the traffic, the rule parts, the rules, an optional slot open in the form and the clock's
 * time to NetworkReports::Apply, which returns true when it changed a flight. A flight open in the
 * form is held back, and ApplyWaiting later either applies its report or drops it.
 */
#include "ops/network_reports.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "../support/network_sky.h"
#include "../support/sample_flight.h"

namespace skua {
namespace {

using test::ClockNow;
using test::FixAround;

// BAW12 due north along 30W: over 5030 at 1400, next 5530 estimated 1440, then 6030, on
// track A (5030 5530 6030 6530).
struct NetworkReportsTest : test::ContextFixture {
    WaypointResolver resolver{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};
    NetworkTraffic traffic;
    NetworkReports reports;
    NetworkRules rules;
    // Initialised by Put while the fixture is built; later calls to Put rewrite slot 4, so the
    // tests read the restored values through f.
    FlightSlot& f = Put();

    // Set in the constructor body, after all members are built; track A holds the four points the
    // flight flies.
    NetworkReportsTest() { ctx.state.NATLines[0] = "A 5030 5530 6030 6530"; }

    FlightSlot& Put() {
        FlightSlot& flight = test::PutSampleFlight(ctx.flights, 4, "BAW12");
        flight.WPT1 = "5030";
        flight.WPT1Z = "1400";
        flight.WPT2 = "5530";
        flight.WPT2Z = "1440";
        flight.WPT3 = "6030";
        flight.Track = "A";
        return flight;
    }
    const OceanicArea area;
    // Bundles the resolver, area, NAT lines, clock and history that every rule call needs.
    NetworkRuleParts Parts() { return {resolver, area, ctx.state.NATLines, fakes.clock, ctx.history}; }
    // The network sees BAW12 at these positions, one reply each, the last at the clock's time.
    void Sees(std::initializer_list<NetworkFix> fixes) {
        // Each fix is applied as its own reply, timed at the fix's time, with the clock's time as
        // now.
        for (const NetworkFix& fix : fixes)
            traffic.Apply({fix.time, {test::PositionOf("BAW12", fix)}}, ClockNow());
    }
    // openSlot names a flight the controller has open in the form; that flight is not changed.
    bool Apply(std::optional<int> openSlot = std::nullopt) {
        return reports.Apply(ctx.flights, traffic, Parts(), rules, openSlot, ClockNow());
    }
    std::vector<std::string> Route() const { return {f.WPT1, f.WPT1Z, f.WPT2, f.WPT2Z, f.WPT3}; }
    // The route as Put writes it, to show that nothing moved.
    const std::vector<std::string> kUnreported{"5030", "1400", "5530", "1440", "6030"};
    // The APR line gives the time, the callsign, the point passed with its time, level and Mach,
    // the estimate for the new next point and the point after it.
    const std::string kReportLine = "1415 APR/ BAW12 5530 AT 1414 F350 M82 / EST 6030 AT 1452 /NEXT 6530";
};

TEST_F(NetworkReportsTest, AFlightSeenPassingItsNextPointIsReportedAsTheControllerWould) {
    const int64_t t = ClockNow();
    // The fixes are 10 NM before and 10 NM past 5530, one minute apart, so the crossing lies
    // between them; it is reported as 1414 while the line itself is timed 1415.
    Sees({FixAround(-10, 0, t - 60), FixAround(10, 0, t)});
    EXPECT_TRUE(Apply());
    // The route moves on one place: 5530 becomes the reported point, 6030 the next point with its
    // estimate, and 6530 from track A the point after.
    EXPECT_EQ(Route(), (std::vector<std::string>{"5530", "1414", "6030", "1452", "6530"}));
    EXPECT_EQ(f.FL, "350");
    EXPECT_EQ(f.Mach, "82");
    EXPECT_EQ(s.listHistory.lines.back(), kReportLine);
    EXPECT_NE(LogText().find(kReportLine), std::string::npos);

    // The same positions produce no second report.
    EXPECT_FALSE(Apply()) << "the same positions report nothing twice";
    EXPECT_EQ(s.listHistory.lines.back(), kReportLine);
}

TEST_F(NetworkReportsTest, TheNextPointComesFromTheLoadedTrackElseFromTheRoute) {
    struct Case {
        const char* meaning;
        const char* track;
        const char* natLine;
        const char* route;
        const char* pointAfter;
    } cases[] = {
        {"track loaded", "A", "A 5030 5530 6030 6530", "DCT", "6530"},
        {"track loaded, the route not read", "A", "A 5030 5530 6030 6530", "5030 5530 6030 6040", "6530"},
        {"the track ends at the new next point", "A", "A 5030 5530 6030", "DCT", ""},
        {"no track named: the route", "", "A 5030 5530 6030 6530", "N0480F350 5030 55N030W 60N030W 62N040W", "6240"},
        {"track not loaded: the route", "B", "A 5030 5530 6030 6530", "5030 5530 6030 6540", "6540"},
        {"the route ends at the new next point", "", "", "5030 5530 6030", ""},
        {"the route goes on by a track not loaded", "", "", "5030 5530 6030 NATC", ""},
        {"the point not on the path", "", "A 5030 5540 6040 6540", "5040 6040", ""},
        {"no route", "", "", "", ""},
    };
    for (const Case& c : cases) {
        ctx.state.NATLines[0] = c.natLine;
        f.Track = c.track;
        f.Fplan = c.route;
        // Asks what follows 6030 and gets "" when neither the loaded track nor the route says.
        // Route coordinates such as 62N040W come back as 6240.
        EXPECT_EQ(PointAfter(f, "6030", Parts()), c.pointAfter) << c.meaning;
    }
}

TEST_F(NetworkReportsTest, NoReportWhereTheRuleDoesNotHold) {
    const int64_t t = ClockNow();
    struct Case {
        const char* meaning;
        std::function<void(NetworkReportsTest&)> arrange;
    } cases[] = {
        {"automatic reports off", [](NetworkReportsTest& x) { x.rules.autoReports = false; }},
        {"handed off", [](NetworkReportsTest& x) { x.f.HandoffState = HandoffState::HandedOff; }},
        {"waiting for acceptance", [](NetworkReportsTest& x) { x.f.HandoffState = HandoffState::Pending; }},
        {"next point unknown", [](NetworkReportsTest& x) { x.f.WPT2 = "NOSUCH"; }},
        {"another callsign", [](NetworkReportsTest& x) { x.f.Flightnum = "BAW121"; }},
    };
    // The same passing fixes serve every case; each case first restores the route, Own handoff and
    // default rules.
    Sees({FixAround(-10, 0, t - 60), FixAround(10, 0, t)});
    for (const Case& c : cases) {
        // HandoffState is set here because a case may have changed it and Put leaves it as it is.
        Put().HandoffState = HandoffState::Own;
        rules = {};
        c.arrange(*this);
        Apply();
        // No report: the reported time and estimate stay as Put wrote them.
        EXPECT_EQ(f.WPT1Z, "1400") << c.meaning;
        EXPECT_EQ(f.WPT2Z, "1440") << c.meaning;
    }
    Put();
    // Positions two minutes old say nothing of where the flight is now.
    traffic = {};
    // The replies arrive at t-10 and t, but the fixes in them are timed t-180 and t-120, so the
    // latest is two minutes behind the clock.
    traffic.Apply({t - 10, {test::PositionOf("BAW12", FixAround(-10, 0, t - 180))}}, t);
    traffic.Apply({t, {test::PositionOf("BAW12", FixAround(10, 0, t - 120))}}, t);
    Apply();
    EXPECT_EQ(Route(), kUnreported);
}

TEST_F(NetworkReportsTest, AFlightOpenInTheFormGetsItsReportWhenTheFormCloses) {
    const int64_t t = ClockNow();
    Sees({FixAround(-10, 0, t - 60), FixAround(10, 0, t)});
    // Slot 4 is open, so no change is made and the report waits.
    EXPECT_FALSE(Apply(4));
    EXPECT_EQ(Route(), kUnreported);
    EXPECT_FALSE(reports.ApplyWaiting(ctx.flights, Parts(), 4)) << "still open";
    EXPECT_EQ(Route(), kUnreported);

    // With the form closed, the waiting report is made and writes the same line as a direct
    // report.
    EXPECT_TRUE(reports.ApplyWaiting(ctx.flights, Parts(), std::nullopt));
    EXPECT_EQ(Route(), (std::vector<std::string>{"5530", "1414", "6030", "1452", "6530"}));
    EXPECT_EQ(s.listHistory.lines.back(), kReportLine);
    EXPECT_FALSE(reports.ApplyWaiting(ctx.flights, Parts(), std::nullopt)) << "made once";
}

TEST_F(NetworkReportsTest, AWaitingReportIsDroppedWhenTheControllerReportedThePoint) {
    const int64_t t = ClockNow();
    Sees({FixAround(-10, 0, t - 60), FixAround(10, 0, t)});
    Apply(4);
    // The controller's own report over 5530 while the form was open.
    f.WPT1 = "5530";
    f.WPT1Z = "1415";
    f.WPT2 = "6030";
    f.WPT2Z = "1453";
    f.WPT3 = "6530";
    // The controller has already reported 5530, so the waiting report is dropped and the
    // controller's times stay.
    EXPECT_FALSE(reports.ApplyWaiting(ctx.flights, Parts(), std::nullopt));
    EXPECT_EQ(Route(), (std::vector<std::string>{"5530", "1415", "6030", "1453", "6530"}));
}

TEST_F(NetworkReportsTest, TheEstimateFollowsTheGroundSpeedOnceItDiffersByTheMargin) {
    // 100 NM to go at 400 kt at 1415: over 5530 at 1430.
    const NetworkFix latest = FixAround(-100, 0, ClockNow(), 400);
    // The last argument of RevisedEstimate is the margin in minutes. A difference of 2 minutes
    // keeps the stored time, while 3 replaces it with the network's 1430. An empty or malformed
    // estimate is never revised.
    struct Case {
        const char* meaning;
        const char* stored;
        std::optional<std::string> revised;
    } cases[] = {
        {"2 minutes later than the network's", "1432", std::nullopt},
        {"3 minutes later", "1433", "1430"},
        {"2 minutes earlier", "1428", std::nullopt},
        {"3 minutes earlier", "1427", "1430"},
        {"the same", "1430", std::nullopt},
        {"no estimate", "", std::nullopt},
        {"not a time", "14:3", std::nullopt},
    };
    for (const Case& c : cases) {
        f.WPT2Z = c.stored;
        EXPECT_EQ(RevisedEstimate(f, test::kLastPoint, test::kNextPoint, latest, 3), c.revised) << c.meaning;
    }
    f.WPT2Z = "2359";
    // At 0000, 20 NM at 400 kt gives 3 minutes, so 0003. That is 4 minutes from the stored 2359
    // across midnight: revised with a margin of 3, kept with 5.
    const NetworkFix pastMidnight = FixAround(-20, 0, UnixSeconds(DateTime{2026, 12, 5, 0, 0, 0}), 400);
    EXPECT_EQ(RevisedEstimate(f, test::kLastPoint, test::kNextPoint, pastMidnight, 3), "0003") << "across midnight";
    EXPECT_EQ(RevisedEstimate(f, test::kLastPoint, test::kNextPoint, pastMidnight, 5), std::nullopt)
        << "a wider margin";
}

TEST_F(NetworkReportsTest, ARevisedEstimateIsWrittenAndRevisedAgainOnlyPastTheMargin) {
    const int64_t t = ClockNow();
    // At 1415, 100 NM at 400 kt gives 1430, three minutes from the stored 1433, so the estimate is
    // revised and the EST line shows the new and the old time.
    Sees({FixAround(-100, 0, t, 400)});
    f.WPT2Z = "1433";
    EXPECT_TRUE(Apply());
    EXPECT_EQ(f.WPT2Z, "1430");
    const std::string line = "1415 EST/ BAW12 5530 1430 WAS 1433";
    EXPECT_EQ(s.listHistory.lines.back(), line);
    EXPECT_NE(LogText().find(line), std::string::npos);

    // Two minutes slower than the revised time: kept; three: revised again.
    Sees({FixAround(-100, 0, t + 15, 360)});
    EXPECT_FALSE(Apply());
    EXPECT_EQ(f.WPT2Z, "1430");
    // From 1415:30, 100 NM at 340 kt takes about 17.6 minutes, 1433: three off, revised.
    Sees({FixAround(-100, 0, t + 30, 340)});
    EXPECT_TRUE(Apply());
    EXPECT_EQ(f.WPT2Z, "1433");

    // Not while the flight is open in the form.
    Sees({FixAround(-100, 0, t + 45, 480)});
    // 480 kt would give about 1428, past the margin, but slot 4 is open so nothing changes.
    EXPECT_FALSE(Apply(4));
    EXPECT_EQ(f.WPT2Z, "1433");
}

}  // namespace
}  // namespace skua
