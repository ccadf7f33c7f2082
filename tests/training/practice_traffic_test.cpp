/*
 * Checks how practice traffic comes from six random numbers: DrawPracticeFlight turns the draws,
 * in order, into a callsign, track, route, starting point, Mach and level, and Command4_Click puts
 * such a flight into the new-flight form. The form is filled through a waypoint resolver that
 * reports unknown fixes to the history list. The fake random source hands out a queue of draws, so
 * each test scripts them and can count how many were taken.
 */
#include "training/practice_traffic.h"

#include <set>

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "core/text.h"
#include "training/practice_flight.h"

namespace skua {
namespace {

TEST(PracticeFlight, SixDrawsInOrderMakeTheFlight) {
    // In these cases the second draw times 1000, dropping the fraction, is the flight number
    // (0.4575 gives 457, 0.0005 gives 0); the fifth and sixth set Mach, 72 to 87, and level, FL290
    // to FL400.
    struct Case {
        const char* name;
        std::deque<double> draws;
        PracticeFlight expected;
    } cases[] = {
        {"lowest draws",
         {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
         {"DAL0", "A", "ERAKA 6020 6130 6140 6050 MOATT LOMTA", false, "6130", "6140", "6050", "72", "290"}},
        {"highest draws",
         {0.9999, 0.9999, 0.9999, 0.9999, 0.9999, 0.9999},
         {"KLM999", "Z", "COLOR RONPO 4750 4940 5130 5120 DINIM ELSOX", true, "5130", "5120", "DINIM", "87",
          "400"}},
        {"middle draws",
         {0.25, 0.4575, 0.25, 0.5, 0.5, 0.5},
         {"DLH457", "C", "SUNOT 5820 5930 5940 5750 LOACH FOXXE", false, "5940", "5750", "LOACH", "80", "350"}},
        {"first eastbound track",
         {0.5, 0.0005, 0.5, 0.0, 0.9, 0.1},
         {"UAL0", "V", "CYMON DENDU 5150 5340 5530 5520 RESNO NETKI", true, "5150", "5340", "5530", "86", "300"}},
        {"out-of-range draws still give a flight",
         {1.0, 1.0, -0.1, 7.0, -3.0, 1.0},
         {"KLM999", "A", "ERAKA 6020 6130 6140 6050 MOATT LOMTA", false, "6050", "MOATT", "LOMTA", "72", "400"}},
    };
    for (const Case& c : cases) {
        test::FakeRandom random;
        random.draws = c.draws;
        const PracticeFlight f = DrawPracticeFlight(random);
        const PracticeFlight& e = c.expected;
        EXPECT_EQ(f.Flightnum, e.Flightnum) << c.name;
        EXPECT_EQ(f.Track, e.Track) << c.name;
        EXPECT_EQ(f.Fplan, e.Fplan) << c.name;
        EXPECT_EQ(f.east, e.east) << c.name;
        EXPECT_EQ(f.WPT1 + " " + f.WPT2 + " " + f.WPT3, e.WPT1 + " " + e.WPT2 + " " + e.WPT3) << c.name;
        EXPECT_EQ(f.Mach, e.Mach) << c.name;
        EXPECT_EQ(f.FL, e.FL) << c.name;
        // An empty queue shows all six draws were taken.
        EXPECT_TRUE(random.draws.empty()) << c.name;
    }
}

struct PracticeTrafficTest : test::ContextFixture {
    // Unknown fixes go to the history list, which the every-track test expects to stay empty.
    WaypointResolver resolver{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};
};

TEST_F(PracticeTrafficTest, FillsTheNewFlightFormWithAnEstimatePastMidnight) {
    fakes.clock.local = {2026, 12, 31, 23, 45, 30};
    // BAW457 on track Y over 4850 at Mach 0.87, FL350; 4850 to 5040 is 411 NM, 49 minutes.
    fakes.random.draws = {0.7, 0.4575, 0.85, 0.0, 0.99, 0.5};
    s.picPlot.visible = true;
    Command4_Click(ctx, resolver);

    EXPECT_EQ(ctx.state.EntryMode, EntryMode::New);
    EXPECT_TRUE(s.Frame1.visible);
    EXPECT_FALSE(s.picPlot.visible);
    EXPECT_EQ(s.lblFrame1.text, " NEW / OCEANIC ");
    EXPECT_EQ(s.txtFlightnum.text, "BAW457");
    EXPECT_EQ(s.txtTrack.text, "Y");
    EXPECT_EQ(s.txtFplan.text, "YYT NOVEP 4850 5040 5230 5220 LIMRI XETBO");
    EXPECT_EQ(s.opt1East.value, 1);
    EXPECT_EQ(s.opt1West.value, 0);
    EXPECT_EQ(s.txtWPT1.text, "4850");
    // The clock's 23:45:30 gives 2345 at the first point; adding the 49 minutes gives 0034, past
    // midnight.
    EXPECT_EQ(s.txtWPT1Z.text, "2345");
    EXPECT_EQ(s.txtWPT2.text, "5040");
    EXPECT_EQ(s.txtWPT2Z.text, "0034");
    EXPECT_EQ(s.txtWPT3.text, "5230");
    EXPECT_EQ(s.txtMach.text, "87");
    EXPECT_EQ(s.txtFL.text, "350");
    // The form is only filled; no slot of the flight table is taken.
    EXPECT_FALSE(ctx.flights.IsOccupied(0));
}

TEST_F(PracticeTrafficTest, EveryTrackAndStartingPointGivesAnEstimate) {
    const std::set<std::string> namedNextPoints{"MOATT", "PORGY", "LOACH", "SCROD", "OYSTR"};
    for (int track = 0; track < 10; ++track) {
        for (int point = 0; point < 3; ++point) {
            // (track + 0.5) / 10 and (point + 0.5) / 3 land in the middle of each tenth and each
            // third, so every one of the ten tracks and three starting points is drawn once.
            fakes.random.draws = {0.0, 0.0, (track + 0.5) / 10, (point + 0.5) / 3, 0.5, 0.5};
            Command4_Click(ctx, resolver);
            const std::string where = std::string(kPracticeTracks[track].substr(0, 1)) + " point " +
                                      std::to_string(point);
            EXPECT_TRUE(IsNumeric(s.txtWPT1.text) && s.txtWPT1.text.size() == 4) << where;
            // Besides coordinate points, the next point may be one of these named fixes.
            EXPECT_TRUE(IsNumeric(s.txtWPT2.text) || namedNextPoints.count(s.txtWPT2.text)) << where;
            EXPECT_EQ(s.txtWPT2Z.text.size(), 4u) << where;
            EXPECT_NE(s.txtWPT2Z.text, s.txtWPT1Z.text) << where;
        }
    }
    EXPECT_TRUE(s.listHistory.lines.empty());  // no fix was unknown
}

TEST_F(PracticeTrafficTest, FullTableLeavesTheFormUnfilled) {
    for (int slot = 0; slot < kScannedSlots; ++slot) ctx.flights[slot].Flightnum = "F" + std::to_string(slot);
    fakes.random.draws = {0.7, 0.4575, 0.85, 0.0, 0.99, 0.5};
    // With every scanned slot named, the click asks one question and stops before drawing, so all
    // six draws stay queued.
    Command4_Click(ctx, resolver);
    EXPECT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(s.txtFlightnum.text, "");
    EXPECT_EQ(fakes.random.draws.size(), 6u);
}

}  // namespace
}  // namespace skua
