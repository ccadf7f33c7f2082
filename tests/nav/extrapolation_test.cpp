/*
 * Checks ExtrapolatePositions. For each flight slot it resolves the reported fix and the next one,
 * stores the course between them and an east/west direction, and moves the position along that
 * course by the time since the report at the Mach speed for the level. The fixture fills slots
 * with course and position set to kNoValue and no direction, so each test sees only what a run
 * writes. The tests cover reports later than now, times that do not wrap at midnight, coincident
 * fixes, missing inputs that refresh only the course, and failures that leave every field as it
 * was.
 */
#include "nav/extrapolation.h"

#include <cmath>
#include <random>

#include "nav/dme.h"
#include "nav_fixture.h"

namespace skua {
namespace {

struct Extrapolation : test::NavFixture {
    FlightStore flights;
    // Fills a slot with the callsign TST plus the slot number and defaults of FL 350 and Mach 82.
    // It returns a reference into flights, so a test can read the results after Run.
    FlightSlot& Flight(int slot, const std::string& wpt1, const std::string& wpt1z, const std::string& wpt2,
                       const std::string& FL = "350", const std::string& Mach = "82") {
        FlightSlot& f = flights[slot];
        f.Flightnum = "TST" + std::to_string(slot);
        f.WPT1 = wpt1;
        f.WPT1Z = wpt1z;
        f.WPT2 = wpt2;
        f.FL = FL;
        f.Mach = Mach;
        f.EastWest = Direction::None;
        f.Course = f.PosLat = f.PosLon = kNoValue;
        return f;
    }
    void Run() { ExtrapolatePositions(flights, resolver, clock); }
};

// Great-circle distance from a given point to the flight's extrapolated position, used to measure
// how far it has flown from or short of a fix.
double FromFix(const FlightSlot& f, double lat, double lon) { return GreatCircleDistanceNm({lat, lon}, {f.PosLat, f.PosLon}); }

TEST_F(Extrapolation, FliesFromTheReportedFixTowardTheNext) {
    // 14:15 now: a quarter of an hour at 469.0 kt is 117.25 NM.
    const FlightSlot& west = Flight(0, "5020", "1400", "5030");
    const FlightSlot& east = Flight(1, "5030", "1400", "5020");
    const FlightSlot& later = Flight(2, "5020", "1430", "5030");  // reported for later than now
    Run();
    EXPECT_NEAR(west.Course, 273.8, 0.05);
    EXPECT_EQ(west.EastWest, Direction::West);
    EXPECT_NEAR(FromFix(west, 50, -20), 117.25, 0.05);
    EXPECT_NEAR(FromFix(west, 50, -30), 385.39 - 117.25, 0.05);
    EXPECT_NEAR(east.Course, 86.2, 0.05);
    EXPECT_EQ(east.EastWest, Direction::East);
    EXPECT_NEAR(FromFix(east, 50, -30), 117.25, 0.05);
    EXPECT_NEAR(FromFix(later, 50, -20), 117.25, 0.05);  // behind its fix
    // Short of its fix on a westbound leg means east of 5020, so the longitude must be above -20.
    EXPECT_GT(later.PosLon, -20);
}

TEST_F(Extrapolation, ReportTimesAreNotWrappedAtMidnight) {
    // Just after midnight, a report at 2355 would give about ten minutes and some 78 NM if
    // wrapped. The test instead expects the long backward extrapolation, beyond 1000 NM.
    clock.local = {2026, 12, 5, 0, 5, 0};
    const FlightSlot& f = Flight(0, "5020", "2355", "5030");
    Run();
    // 23 h 50 min behind the fix: thousands of miles, but a position.
    ASSERT_TRUE(std::isfinite(f.PosLat) && std::isfinite(f.PosLon));
    EXPECT_GT(FromFix(f, 50, -20), 1000);
}

TEST_F(Extrapolation, CoincidentFixesGiveCourseMinusOneAndEast) {
    const FlightSlot& f = Flight(0, "5020", "1415", "5020");
    Run();
    // Identical fixes have no bearing, so the course is stored as -1 with direction East. A report
    // at 1415 with the clock at 1415 leaves the position on the fix.
    EXPECT_EQ(f.Course, -1);
    EXPECT_EQ(f.EastWest, Direction::East);
    EXPECT_NEAR(f.PosLat, 50, 1e-9);
}

TEST_F(Extrapolation, WithoutMachTimeOrLevelOnlyTheCourseIsRefreshed) {
    for (int slot : {0, 1, 2}) {
        FlightSlot& f = Flight(slot, "5020", "1400", "5030");
        f.PosLat = 51;
        f.PosLon = -21;
    }
    // Each of the three slots lacks one of Mach, report time and level. The course is still set to
    // 273.8, while the seeded position 51, -21 must stay as it was.
    flights[0].Mach.clear();
    flights[1].WPT1Z.clear();
    flights[2].FL.clear();
    Run();
    for (int slot : {0, 1, 2}) {
        EXPECT_NEAR(flights[slot].Course, 273.8, 0.05) << slot;
        EXPECT_EQ(flights[slot].PosLat, 51) << slot;
        EXPECT_EQ(flights[slot].PosLon, -21) << slot;
    }
}

TEST_F(Extrapolation, UnresolvedFixOrFailedArithmeticKeepsEveryField) {
    Flight(0, "NOWHERE", "1400", "5030");
    Flight(1, "5020", "1400", "ELSEWHERE");
    Flight(2, "5020", "1400", "5030", "370", "1e308");  // a speed too large to hold
    for (int slot : {0, 1, 2}) {
        flights[slot].Course = 123;
        flights[slot].EastWest = Direction::West;
        flights[slot].PosLat = 51;
        flights[slot].PosLon = -21;
    }
    Run();
    // A second run must leave the fields unchanged again. The two history lines after two runs
    // show that each unknown name is reported only once.
    Run();
    for (int slot : {0, 1, 2}) {
        EXPECT_EQ(flights[slot].Course, 123) << slot;
        EXPECT_EQ(flights[slot].EastWest, Direction::West) << slot;
        EXPECT_EQ(flights[slot].PosLat, 51) << slot;
        EXPECT_EQ(flights[slot].PosLon, -21) << slot;
    }
    // The overflowing speed in slot 2 adds no line; only the two unresolved names appear.
    EXPECT_EQ(historyList.lines, (std::vector<std::string>{"1415 UNID WPT NOWHERE", "1415 UNID WPT ELSEWHERE"}));
}

TEST_F(Extrapolation, OddEntriesNeverStoreNaNOrInfinity) {
    const std::vector<std::string> fixes{"5020", "9999", "99/99", "-9-9", "1e30", ",,,,", "\xC3\x84\xC3\x96" "12", "SOCA",
                                         "LON",  "0000", "9000", "9090", "E9E9", "",     "8959"};
    const std::vector<std::string> times{"1400", "2359", "0000", "9999", "1e3", "-1", "", "12.5", "1e308"};
    const std::vector<std::string> levels{"350", "", "1e308", "-1e308", "36", "999999"};
    const std::vector<std::string> machs{"82", "0", "-82", "1e300", "1e-300", "T480", "9e307"};
    std::mt19937 random(7);
    auto pick = [&](const std::vector<std::string>& v) { return v[random() % v.size()]; };
    // Runs 200 rounds of 50 slots, filled from a mix of sound and malformed inputs with a fixed
    // seed of 7 so a failure repeats. After each run, every slot's position and course must be
    // finite.
    for (int round = 0; round < 200; ++round) {
        for (int slot = 0; slot < 50; ++slot)
            Flight(slot, pick(fixes), pick(times), pick(fixes), pick(levels), pick(machs));
        Run();
        for (int slot = 0; slot < 50; ++slot) {
            const FlightSlot& f = flights[slot];
            // The streamed inputs name the slot that produced a non-finite value.
            ASSERT_TRUE(std::isfinite(f.PosLat) && std::isfinite(f.PosLon) && std::isfinite(f.Course))
                << f.WPT1 << " " << f.WPT1Z << " " << f.WPT2 << " " << f.FL << " " << f.Mach;
        }
    }
}

}  // namespace
}  // namespace skua
