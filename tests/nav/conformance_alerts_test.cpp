/*
 * Drives ConformanceAlerts through simulated network replies 15 seconds apart. Each reply stamps
 * its pilot positions, is applied to NetworkTraffic, and is then checked against the FlightStore
 * and the alert limits. Three kinds of alert are covered: level (LVL/), route (RTE/) and no
 * clearance (NCL/). Each is written to the history list and log once per event, ends silently, and
 * gives a new line only after it has ended. EndStale ends alerts for flights that have had no
 * position for two minutes.
 */
#include "nav/conformance_alerts.h"

#include <gtest/gtest.h>

#include "../support/network_sky.h"
#include "../support/sample_flight.h"
#include "nav/conformance_checks.h"
#include "nav/dme.h"
#include "../support/fakes.h"
#include "../support/file_contents.h"
#include "../support/temp_folder.h"

namespace skua {
namespace {

using test::ClockNow;
using test::FixAround;

// The clock's time plus `seconds`, as the checks are given it.
DateTime At(int64_t seconds) { return DateTime{2026, 12, 4, 14, 15, 0}.AddSeconds(seconds); }

// BAW12 held at FL350, cleared 5030 to 5530 due north along 30W (300 NM); the network's
// positions come every 15 seconds.
struct ConformanceSky {
    test::TempFolder folder;
    test::FakeClock clock;
    ListControl historyList{"listHistory"};
    // The log goes to skua.log in the temporary folder, which LogText reads back to check what was
    // written beside the history list.
    HistoryLog history{historyList, folder.path() / "skua.log"};
    WaypointResolver resolver{ReportUnidentifiedWaypoints(history, clock)};
    FlightStore flights;
    NetworkTraffic traffic;
    const OceanicArea area;
    ConformanceAlerts alerts;
    ConformanceLimits limits;
    // Put runs during member initialisation, so flights must be declared above f. If it were
    // declared after f, Put would use an unbuilt store.
    FlightSlot& f = Put(4, "BAW12");
    // Starts at the clock's time, so At(now - ClockNow()) after the first reply is 14:15:15, the
    // first check time.
    int64_t now = ClockNow();

    FlightSlot& Put(int slot, const std::string& callsign) {
        FlightSlot& flight = test::PutSampleFlight(flights, slot, callsign);
        flight.WPT1 = "5030";
        flight.WPT2 = "5530";
        flight.WPT3 = "6030";
        return flight;
    }
    // One reply with these pilots, 15 seconds after the last, then the checks.
    void Reply(std::vector<NetworkPosition> pilots) {
        // Time advances before stamping, so every position in one reply shares the reply time.
        // Four replies reach 14:16:00.
        now += 15;
        for (NetworkPosition& p : pilots) p.positionTime = now;
        traffic.Apply({now, std::move(pilots)}, now);
        // The checks are given the clock's time plus the seconds since start. The HHNN of that
        // time prefixes each history line.
        alerts.Check(flights, traffic, {resolver, area, history}, limits, At(now - ClockNow()));
    }
    // BAW12 seen `pastNm` along its leg past 5530 and `rightNm` right of it, at `altitudeFt`.
    void Sees(double pastNm, double rightNm, int altitudeFt = 35000) {
        NetworkFix fix = FixAround(pastNm, rightNm, 0);
        fix.altitudeFt = altitudeFt;
        Reply({test::PositionOf("BAW12", fix)});
    }
    std::string LogText() const { return test::FileContents(folder.path() / "skua.log"); }
    size_t Lines() const { return historyList.lines.size(); }
    std::string LastLine() const { return historyList.lines.empty() ? "" : historyList.lines.back(); }
};

struct ConformanceTest : ::testing::Test, ConformanceSky {};

TEST_F(ConformanceTest, ALevelIsAlertedWhenTwoPositionsInARowAreOffByMoreThanTheTolerance) {
    const struct Case {
        const char* meaning;
        int earlierFt, latestFt;
        const char* line;  // "" for no alert
    } cases[] = {
        {"299 ft high twice", 35299, 35299, ""},
        {"301 ft high twice", 35301, 35301, "LVL/ BAW12 F353 CLEARED F350"},
        {"301 ft low twice", 34699, 34699, "LVL/ BAW12 F347 CLEARED F350"},
        {"climbing 500 ft", 35400, 35520, "LVL/ BAW12 F355 CLEARED F350"},
        {"one deviant position only", 35000, 35500, ""},
        {"deviant, then back at the level", 35500, 35000, ""},
    };
    for (const Case& c : cases) {
        ConformanceSky t;
        t.Sees(-100, 0, c.earlierFt);
        // Two positions per case, since an alert needs two off positions in a row. Both fall
        // before the next point, so the route check stays quiet.
        t.Sees(-96, 0, c.latestFt);
        const std::string expected = *c.line ? std::string("1415 ") + c.line : "";
        EXPECT_EQ(t.LastLine(), expected) << c.meaning;
        EXPECT_EQ(t.alerts.OffLevel(4, t.f), *c.line != '\0') << c.meaning;
        EXPECT_FALSE(t.alerts.OffRoute(4, t.f)) << c.meaning;
    }
}

TEST_F(ConformanceTest, ALevelAlertIsWrittenOnceAndANewEventAfterItEndsGivesANewLine) {
    Sees(-100, 0, 36000);
    Sees(-96, 0, 36000);
    ASSERT_EQ(Lines(), 1u);
    // The new line is made the selected entry of the history list, and the log line ends with CR
    // LF.
    EXPECT_EQ(historyList.current, 0) << "the alert is selected";
    EXPECT_EQ(LogText(), "1415 LVL/ BAW12 F360 CLEARED F350\r\n");
    Sees(-92, 0, 36100);
    EXPECT_EQ(Lines(), 1u) << "still off: no second line";
    EXPECT_TRUE(alerts.OffLevel(4, f));

    Sees(-88, 0, 35200);
    EXPECT_FALSE(alerts.OffLevel(4, f)) << "back within the tolerance";
    EXPECT_EQ(Lines(), 1u) << "an alert ends silently";
    Sees(-84, 0, 34000);
    EXPECT_EQ(Lines(), 1u);
    Sees(-80, 0, 34000);
    // The sixth reply, at 14:16:30, completes two positions in a row at 34000 ft after the alert
    // ended. So it is a new event with a new line stamped 1416.
    ASSERT_EQ(Lines(), 2u);
    EXPECT_EQ(LastLine(), "1416 LVL/ BAW12 F340 CLEARED F350");
}

TEST_F(ConformanceTest, ANewLevelGivesTenMinutesToReachItEndedEarlyOnceReached) {
    Sees(-100, 0, 35000);
    Sees(-96, 0, 35000);
    f.FL = "370";  // the controller climbs it
    // The climb is found at the third reply. These 39 replies cover 9 min 45 s of the ten minutes
    // given to reach FL370, so no line yet.
    for (int i = 0; i < 39; ++i) Sees(-92 + i, 0, 35500);
    EXPECT_EQ(Lines(), 0u) << "climbing within the ten minutes";
    Sees(-52, 0, 35500);
    Sees(-51, 0, 35500);
    // Still 1500 ft below FL370 after the ten minutes, and the line is stamped with the 14:25:45
    // check.
    ASSERT_EQ(Lines(), 1u) << "ten minutes on, still below";
    EXPECT_EQ(LastLine(), "1425 LVL/ BAW12 F355 CLEARED F370");

    f.FL = "390";
    EXPECT_FALSE(alerts.OffLevel(4, f)) << "a new level puts the alert out at once";
    // Reaching 38900 ft, within 300 ft of FL390, ends the time given. The two positions 500 ft
    // high that follow alert at once, at 14:26:15.
    Sees(-50, 0, 38900);  // reached within the tolerance: the time given ends
    Sees(-49, 0, 39500);
    Sees(-48, 0, 39500);
    ASSERT_EQ(Lines(), 2u);
    EXPECT_EQ(LastLine(), "1426 LVL/ BAW12 F395 CLEARED F390");
}

TEST_F(ConformanceTest, LevelsFoundAtTheFirstCheckAreNoChangeButANewFlightIsANewClearance) {
    Sees(-100, 0, 37000);
    // The level found at the first check counts as the clearance already held. BAW12 gets no ten
    // minutes and alerts on its first two positions.
    Sees(-96, 0, 37000);
    EXPECT_EQ(Lines(), 1u) << "off its level as found";

    FlightSlot& g = Put(5, "DLH400");
    NetworkFix fix = FixAround(-100, 0, 0);
    fix.altitudeFt = 33000;
    // A flight put in a slot after checks have started is a new clearance. Its three positions at
    // 33000 ft fall within the ten minutes, so no alert.
    for (int i = 0; i < 3; ++i) Reply({test::PositionOf("DLH400", fix)});
    EXPECT_EQ(Lines(), 1u) << "cleared while checks run: ten minutes to reach its level";
    EXPECT_FALSE(alerts.OffLevel(5, g));
}

TEST_F(ConformanceTest, NoLevelCheckWithoutAClearedLevel) {
    // Empty, zero and non-numeric levels give no cleared level to compare with, so even 20000 ft
    // against them raises nothing.
    for (const char* level : {"", "T480", "0", "35O"}) {
        ConformanceSky t;
        t.f.FL = level;
        t.Sees(-100, 0, 20000);
        t.Sees(-96, 0, 20000);
        EXPECT_EQ(t.Lines(), 0u) << level;
    }
}

TEST_F(ConformanceTest, ARouteIsAlertedWhenTwoPositionsInARowAreOffTheLegByMoreThanTheTolerance) {
    const struct Case {
        const char* meaning;
        double pastNm, rightNm;
        const char* line;
    } cases[] = {
        {"9.9 NM right", -150, 9.9, ""},
        {"10.1 NM right", -150, 10.1, "RTE/ BAW12 10NM RIGHT OF 5030-5530"},
        {"9.9 NM left", -150, -9.9, ""},
        {"10.1 NM left", -150, -10.1, "RTE/ BAW12 10NM LEFT OF 5030-5530"},
        {"15 NM right", -150, 15.4, "RTE/ BAW12 15NM RIGHT OF 5030-5530"},
        {"29 NM beyond the next point", 29, 15, "RTE/ BAW12 15NM RIGHT OF 5030-5530"},
        {"31 NM beyond the next point", 31, 15, ""},
        {"before the last point", -302, 15, ""},
    };
    for (const Case& c : cases) {
        ConformanceSky t;
        // Two positions 1 NM apart on the same offset, enough for the two-in-a-row rule.
        t.Sees(c.pastNm - 1, c.rightNm);
        t.Sees(c.pastNm, c.rightNm);
        const std::string expected = *c.line ? std::string("1415 ") + c.line : "";
        EXPECT_EQ(t.LastLine(), expected) << c.meaning;
        EXPECT_EQ(t.alerts.OffRoute(4, t.f), *c.line != '\0') << c.meaning;
        // The level stays at 35000 ft here, so any alert must come from the route alone.
        EXPECT_EQ(t.alerts.OffLevel(4, t.f) || t.alerts.OffRoute(4, t.f), *c.line != '\0') << c.meaning;
    }
}

TEST_F(ConformanceTest, ARouteAlertNeedsTwoPositionsOffAndEndsBackWithinTheTolerance) {
    Sees(-150, 15);
    EXPECT_EQ(Lines(), 0u) << "one position off";
    Sees(-146, 5);
    Sees(-142, 15);
    // The on-route position between two off ones resets the count, so a third off position is
    // needed before the first line.
    EXPECT_EQ(Lines(), 0u) << "off, on, off";
    Sees(-138, 15);
    ASSERT_EQ(Lines(), 1u);
    Sees(-134, 16);
    EXPECT_EQ(Lines(), 1u) << "still off: no second line";
    // 8 NM is within the 10 NM tolerance, so the alert ends; the two later positions 12 NM left
    // are a new event.
    Sees(-130, 8);
    EXPECT_FALSE(alerts.OffRoute(4, f));
    Sees(-126, -12);
    Sees(-122, -12);
    ASSERT_EQ(Lines(), 2u) << "a new event";
    // The eighth reply is at 14:17:00, hence 1417.
    EXPECT_EQ(LastLine(), "1417 RTE/ BAW12 12NM LEFT OF 5030-5530");
}

TEST_F(ConformanceTest, ANewLegEndsARouteAlertButARevisedEstimateDoesNot) {
    Sees(-51, 15);
    Sees(-50, 15);
    ASSERT_TRUE(alerts.OffRoute(4, f));
    // Revising the estimate over the next point leaves the leg's two points as they were, so the
    // route alert stays on.
    f.WPT2Z = "1452";
    Sees(-49, 15);
    EXPECT_TRUE(alerts.OffRoute(4, f)) << "an estimate revision is no new leg";

    // With 5530-6030 as the leg, BAW12's later positions lie before 5530, where the route is not
    // checked, so no new line can come.
    f.WPT1 = "5530";  // reported over 5530 (typed, or made from the positions)
    f.WPT2 = "6030";
    EXPECT_FALSE(alerts.OffRoute(4, f)) << "the alert is put out at once";
    Sees(-48, 15);
    Sees(-47, 15);
    EXPECT_FALSE(alerts.OffRoute(4, f)) << "before the new leg's first point: not checked";
    EXPECT_EQ(Lines(), 1u);
}

// DLH400 nobody holds, eastbound along 50N, its filed route entering the area over 50W.
struct NoClearanceSky : ConformanceSky {
    // Placed on 50N at 50W, the point where DLH400's filed route enters the area.
    const GeoPoint crossing{50, -50};
    // The pilot `minutes` at 480 kt west of the crossing (negative: past it, inside).
    NetworkPosition Pilot(double minutes, const std::string& holder = "", const std::string& callsign = "DLH400") {
        // At 480 kt a minute is 8 NM, so Pilot(29) is 232 NM west of the crossing.
        const double nm = minutes * 8;
        // The course runs away from the crossing: west for a pilot still coming, east for one
        // already past. The absolute distance is flown along it.
        const GeoPoint at = *Destination(ToCourseStart(crossing, nm >= 0 ? 270 : 90), std::abs(nm));
        NetworkPosition p = test::PositionOf(callsign, {at, 37000, 480, 90, 0}, holder);
        // Only pilots without a holder carry an entry point and a crossing. A held pilot has
        // neither, as a facility already controls it.
        if (holder.empty()) {
            p.entryPoint = "5050";
            p.hasCrossing = true;
            p.crossingLatDeg = crossing.latDeg;
            p.crossingLonDeg = crossing.lonDeg;
        }
        return p;
    }
};

struct NoClearanceTest : ::testing::Test, NoClearanceSky {};

TEST_F(NoClearanceTest, APilotComingWithinTheSetMinutesWithoutAClearanceIsAlerted) {
    const struct Case {
        const char* meaning;
        NetworkPosition pilot;
        bool inTable;
        const char* line;
    } cases[] = {
        {"29 minutes out", Pilot(29), false, "1415 NCL/ DLH400 5050 1444 NO CLEARANCE"},
        {"31 minutes out", Pilot(31), false, ""},
        {"held by another facility", Pilot(29, "CZQX"), false, ""},
        {"already inside", Pilot(-3), false, ""},
        {"in this workstation's table", Pilot(29), true, ""},
    };
    for (const Case& c : cases) {
        NoClearanceSky t;
        // A flight in this workstation's table counts as cleared, even when handed off, so its
        // callsign alone stops the alert.
        if (c.inTable) t.Put(7, "DLH400").HandoffState = HandoffState::HandedOff;
        t.Reply({c.pilot});
        EXPECT_EQ(t.LastLine(), c.line) << c.meaning;
        EXPECT_EQ(t.alerts.NoClearance("DLH400"), *c.line != '\0') << c.meaning;
        EXPECT_EQ(t.LogText(), *c.line ? std::string(c.line) + "\r\n" : "") << c.meaning;
    }
}

TEST_F(NoClearanceTest, TheAlertEndsWhenTheFlightIsHeldEntersOrLeavesTheFeed) {
    const struct Case {
        const char* meaning;
        std::vector<NetworkPosition> next;  // the reply after the alert
        bool clearedHere;
    } cases[] = {
        {"held by another facility", {Pilot(28, "EGGX")}, false},
        {"cleared here", {Pilot(28)}, true},
        {"entering the area", {Pilot(-1)}, false},
        {"leaving the feed", {}, false},
    };
    for (const Case& c : cases) {
        NoClearanceSky t;
        t.Reply({t.Pilot(29)});
        ASSERT_TRUE(t.alerts.NoClearance("DLH400")) << c.meaning;
        if (c.clearedHere) {
            FlightSlot& cleared = t.Put(7, "DLH400");
            // A slot with this callsign whose first point is the pilot's entry point counts as
            // cleared here.
            cleared.WPT1 = "5050";  // from its entry eastbound
            cleared.WPT2 = "5040";
        }
        t.Reply(c.next);
        EXPECT_FALSE(t.alerts.NoClearance("DLH400")) << c.meaning;
        EXPECT_EQ(t.Lines(), 1u) << c.meaning << ": ends silently";
    }
}

TEST_F(NoClearanceTest, OneLinePerEventInCallsignOrder) {
    // Lines come in callsign order, AAL100 before UAL9, whatever the order in the reply.
    Reply({Pilot(20, "", "UAL9"), Pilot(25, "", "AAL100")});
    ASSERT_EQ(Lines(), 2u);
    EXPECT_EQ(historyList.lines[0], "1415 NCL/ AAL100 5050 1440 NO CLEARANCE");
    EXPECT_EQ(historyList.lines[1], "1415 NCL/ UAL9 5050 1435 NO CLEARANCE");
    // Moving beyond the limit, 33 minutes out, does not end AAL100's alert, so no new line either
    // way.
    Reply({Pilot(19.5, "", "UAL9"), Pilot(33, "", "AAL100")});
    EXPECT_EQ(Lines(), 2u) << "still coming: no second line, even once further out";
    // AAL100 is missing from this reply, which ends its alert. Its return at 14:16:00 is a new
    // event with a 24-minute estimate of 1440.
    Reply({Pilot(19, "", "UAL9")});
    Reply({Pilot(18.5, "", "UAL9"), Pilot(24, "", "AAL100")});
    ASSERT_EQ(Lines(), 3u) << "back in the feed after leaving it: a new event";
    EXPECT_EQ(LastLine(), "1416 NCL/ AAL100 5050 1440 NO CLEARANCE");
}

TEST_F(ConformanceTest, EveryAlertEndsSilentlyAfterTwoMinutesWithoutAPosition) {
    // A second sky with its own clock and log, so the no-clearance alert and BAW12's level and
    // route alerts are followed apart.
    NoClearanceSky sky;
    sky.Reply({sky.Pilot(29)});
    ASSERT_TRUE(sky.alerts.NoClearance("DLH400"));
    Sees(-100, 15, 36000);
    Sees(-96, 15, 36000);
    ASSERT_TRUE(alerts.OffLevel(4, f));
    ASSERT_TRUE(alerts.OffRoute(4, f));

    alerts.EndStale(flights, traffic, now + 119);
    sky.alerts.EndStale(sky.flights, sky.traffic, sky.now + 119);
    EXPECT_TRUE(alerts.OffLevel(4, f) || alerts.OffRoute(4, f));
    EXPECT_TRUE(sky.alerts.NoClearance("DLH400"));
    // 119 seconds without a position keeps every alert and 120 ends them. Ending writes nothing,
    // so the line counts stay 2 and 1.
    alerts.EndStale(flights, traffic, now + 120);
    sky.alerts.EndStale(sky.flights, sky.traffic, sky.now + 120);
    EXPECT_FALSE(alerts.OffLevel(4, f));
    EXPECT_FALSE(alerts.OffRoute(4, f));
    EXPECT_FALSE(sky.alerts.NoClearance("DLH400"));
    EXPECT_EQ(Lines(), 2u);
    EXPECT_EQ(sky.Lines(), 1u);

    now += 120;
    // One more off position is enough to give both the level and the route alert anew. The off
    // position before the gap still counts as the first of the two in a row.
    Sees(-92, 15, 36000);
    EXPECT_EQ(Lines(), 4u) << "positions again, still off: new events";
}

TEST(ConformanceChecks, TheLevelSeenIsRoundedToHundredsOfFeet) {
    EXPECT_EQ(LevelLine("1415", "BAW12", 35449, "350"), "1415 LVL/ BAW12 F354 CLEARED F350");
    // Rounded half up to hundreds of feet: 35449 ft is F354 and 35450 ft is F355. Levels under
    // 10000 ft are padded to three digits, as in F090.
    EXPECT_EQ(LevelLine("1415", "BAW12", 35450, "350"), "1415 LVL/ BAW12 F355 CLEARED F350");
    EXPECT_EQ(LevelLine("1415", "BAW12", 9000, "100"), "1415 LVL/ BAW12 F090 CLEARED F100");
}

}  // namespace
}  // namespace skua
