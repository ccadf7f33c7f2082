/*
 * Tests cmdPositionReport_Click, which writes the open report form into the flight's slot, appends
 * a report line to the history list and log, and returns to the main list. Each test first opens a
 * sample flight with OpenFlight, because the click writes to the flight the form holds. It then
 * types into the boxes and checks stored fields, history lines and the log. The fixture's resolver
 * is handed to every click and puts a line in the history for a waypoint it cannot identify.
 */
#include "ops/position_report.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "../support/sample_flight.h"
#include "ops/clearance_entry.h"
#include "ops/open_flight.h"
#include "views/flight_lists.h"

namespace skua {
namespace {

struct PositionReportTest : test::ContextFixture {
    // Built over the history and the fake clock, which is why its "UNID WPT" lines carry the same
    // time as the report lines.
    WaypointResolver resolver{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};

    FlightSlot& Put(int slot, const std::string& callsign) {
        return test::PutSampleFlight(ctx.flights, slot, callsign);
    }
};

// Each case types one box and compares every stored field against the sample with only that field
// changed (and WPT2Z when estimate is set), so a change to any other field fails.
TEST_F(PositionReportTest, EachBoxFollowsItsFieldsRule) {
    using Box = Control ScreenModel::*;
    using Field = std::string FlightSlot::*;
    struct Case {
        const char* name;
        Box box;
        const char* typed;
        Field field;
        const char* expected;
        const char* estimate = nullptr;  // the next point's estimate afterwards, when it changes
    } cases[] = {
        {"empty box keeps the point", &ScreenModel::txtWPT1, "", &FlightSlot::WPT1, "5020"},
        {"slash clears the point", &ScreenModel::txtWPT1, "/", &FlightSlot::WPT1, ""},
        {"point: 5 characters, upper case", &ScreenModel::txtWPT1, "abcdefg", &FlightSlot::WPT1, "ABCDE"},
        {"point: a coordinate whole, canonical", &ScreenModel::txtWPT1, "5530n02000w", &FlightSlot::WPT1, "5530/20"},
        {"only a lone slash clears", &ScreenModel::txtWPT1, " /", &FlightSlot::WPT1, " /"},
        {"time over the point", &ScreenModel::txtWPT1Z, "1302", &FlightSlot::WPT1Z, "1302"},
        {"a time that is no time of day is not stored", &ScreenModel::txtWPT1Z, "130299", &FlightSlot::WPT1Z, "1230"},
        {"slash clears the time", &ScreenModel::txtWPT1Z, "/", &FlightSlot::WPT1Z, ""},
        {"next point upper case", &ScreenModel::txtWPT2, "dogal", &FlightSlot::WPT2, "DOGAL", "1309"},
        {"slash clears the next point", &ScreenModel::txtWPT2, "/", &FlightSlot::WPT2, "", ""},
        {"estimate as typed", &ScreenModel::txtWPT2Z, "1322", &FlightSlot::WPT2Z, "1322"},
        {"point after as typed", &ScreenModel::txtWPT3, "abc", &FlightSlot::WPT3, "abc"},
        {"point after canonical", &ScreenModel::txtWPT3, "55N030W", &FlightSlot::WPT3, "5530"},
        {"next point canonical", &ScreenModel::txtWPT2, "5530N", &FlightSlot::WPT2, "5530", "1330"},
        {"slash clears the point after", &ScreenModel::txtWPT3, "/", &FlightSlot::WPT3, ""},
        {"level trimmed, 3 characters", &ScreenModel::txtFL, " 3700 ", &FlightSlot::FL, "370"},
        {"slash clears the level", &ScreenModel::txtFL, "/", &FlightSlot::FL, ""},
        {"blanks around a slash keep it", &ScreenModel::txtFL, " / ", &FlightSlot::FL, "/"},
        {"Mach trimmed", &ScreenModel::txtMach, " 84 ", &FlightSlot::Mach, "84"},
        {"airspeed kept, not converted", &ScreenModel::txtMach, "T480", &FlightSlot::Mach, "T480"},
        {"slash clears the Mach", &ScreenModel::txtMach, "/", &FlightSlot::Mach, ""},
        {"separators typed become blanks", &ScreenModel::txtWPT3, "a||b\r\nc", &FlightSlot::WPT3, "a b c"},
        {"origin and destination: 9, upper", &ScreenModel::txtOrigDest, "egll/kjfk/x", &FlightSlot::OrigDest,
         "EGLL/KJFK"},
        {"descriptive field emptied", &ScreenModel::txtOrigDest, "", &FlightSlot::OrigDest, ""},
        {"equipment: 4, upper", &ScreenModel::txtEQPT, "b744x", &FlightSlot::EQPT, "B744"},
        {"SELCAL upper", &ScreenModel::txtSELCAL, "efgh", &FlightSlot::SELCAL, "EFGH"},
        {"track upper", &ScreenModel::txtTrack, "d", &FlightSlot::Track, "D"},
        {"route upper", &ScreenModel::txtFplan, "dct lomsi", &FlightSlot::Fplan, "DCT LOMSI"},
        {"notes as typed", &ScreenModel::txtNotes, "climb||when able", &FlightSlot::Notes, "climb when able"},
    };
    // Put and OpenFlight run again every pass, so each case starts from the sample flight and an
    // empty form.
    for (const Case& c : cases) {
        Put(3, "ABC123");
        OpenFlight(ctx, "ABC123");
        (s.*c.box).text = c.typed;
        // The expectation starts from the slot as opened, then takes the one field the case
        // changes.
        FlightSlot expected = ctx.flights[3];
        expected.*c.field = c.expected;
        if (c.estimate) expected.WPT2Z = c.estimate;

        cmdPositionReport_Click(ctx, resolver);
        EXPECT_EQ(test::StoredFields(ctx.flights[3]), test::StoredFields(expected)) << c.name;
    }
}

// With every box empty the report writes the stored route back unchanged and still logs a report
// line.
TEST_F(PositionReportTest, NothingTypedWritesTheUnchangedRouteAndShowsTheList) {
    Put(3, "ABC123");
    ctx.flights[3].Inbound = 1;  // an inbound flight reports in the same form
    OpenFlight(ctx, "ABC123");
    cmdPositionReport_Click(ctx, resolver);

    // The line is built from the stored fields: time, "OPR/", callsign, point AT time, F level, M
    // Mach, "/ EST" next point AT estimate, "/NEXT" point after.
    const std::string line = "1415 OPR/ ABC123 5020 AT 1230 F350 M82 / EST 5030 AT 1319 /NEXT 5040";
    EXPECT_EQ(s.listHistory.lines.back(), line);
    // The history selection moves to the new last line.
    EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1);
    EXPECT_EQ(LogText(), line + "\r\n");
    EXPECT_EQ(ctx.state.EntryMode, EntryMode::None);
    // The inbound flag is left as it was by the report.
    EXPECT_EQ(ctx.flights[3].Inbound, 1);
    EXPECT_EQ(ctx.showAfter, ShowAfter::MainList);
}

// The estimate belongs to the next point: moved on to another one (by the shortcut or a typed
// point) without a typed estimate, the flight gets a fresh one; kept on the same next point,
// it keeps its estimate.
TEST_F(PositionReportTest, AnotherNextPointGetsItsOwnEstimateUnlessOneIsTyped) {
    struct Case {
        const char* name;
        void (*type)(ScreenModel&);
        const char* typedEstimate;
        const char* nextPoint;
        const char* expectedEstimate;
    } cases[] = {
        {"shortcut, estimate box empty: fresh estimate", [](ScreenModel&) {}, "", "5040", "1408"},
        {"shortcut, estimate cleared: fresh estimate", [](ScreenModel&) {}, "/", "5040", "1408"},
        {"shortcut, estimate typed", [](ScreenModel&) {}, "1410", "5040", "1410"},
        {"same next point: estimate kept", [](ScreenModel& s) { s.txtWPT1.text = s.txtWPT2.text = ""; }, "", "5030",
         "1319"},
        {"same next point typed in another notation: estimate kept",
         [](ScreenModel& s) {
             s.txtWPT1.text = "";
             s.txtWPT2.text = "50N030W";
         },
         "", "5030", "1319"},
        {"over 5030, then another next point typed: fresh estimate", [](ScreenModel& s) { s.txtWPT2.text = "5050"; },
         "", "5050", "1457"},
    };
    // lblWPT1Z_Click moves the route on so that 5040 becomes the next point, as the first three
    // cases show; clearing txtWPT1 and txtWPT2 undoes that, keeping 5030.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(3, "ABC123");
        OpenFlight(ctx, "ABC123");
        lblWPT1Z_Click(ctx);
        c.type(s);
        // The time over is 1319 in every case, so only the next point and the typed estimate
        // decide the stored estimate.
        s.txtWPT1Z.text = "1319";
        s.txtWPT2Z.text = c.typedEstimate;
        cmdPositionReport_Click(ctx, resolver);

        const FlightSlot& f = ctx.flights[3];
        EXPECT_EQ(f.WPT1Z, "1319");
        EXPECT_EQ(f.WPT2, c.nextPoint);
        EXPECT_EQ(f.WPT2Z, c.expectedEstimate);
    }
}

// "nowhr" is stored upper case as NOWHR; "/" clears the estimate and none is worked out for an
// unknown point.
TEST_F(PositionReportTest, UnknownNextPointLeavesTheEstimateEmptyAndIsReportedFirst) {
    Put(3, "ABC123");
    OpenFlight(ctx, "ABC123");
    s.txtWPT2.text = "nowhr";
    s.txtWPT2Z.text = "/";
    cmdPositionReport_Click(ctx, resolver);

    EXPECT_EQ(ctx.flights[3].WPT2Z, "");
    const auto& lines = s.listHistory.lines;
    ASSERT_GE(lines.size(), 2u);
    // The unknown waypoint line comes right before the report line.
    EXPECT_EQ(lines[lines.size() - 2], "1415 UNID WPT NOWHR");
    // The empty estimate leaves two blanks after "AT".
    EXPECT_EQ(lines.back(), "1415 OPR/ ABC123 5020 AT 1230 F350 M82 / EST NOWHR AT  /NEXT 5040");
}

TEST_F(PositionReportTest, FlightGoneFromItsSlotWhileTheFormWasOpenIsNotWrittenTo) {
    struct Case {
        const char* name;
        const char* nowInSlot;  // "" when the slot was freed
    } cases[] = {{"deleted", ""}, {"slot taken by another flight", "XYZ789"}};
    for (const Case& c : cases) {
        Put(3, "ABC123");
        OpenFlight(ctx, "ABC123");
        // The slot is cleared after the form was opened, standing for a deletion while the form
        // was in use.
        ctx.flights.ClearSlot(3);
        if (*c.nowInSlot) Put(3, c.nowInSlot);
        // The slot's fields before the click; they must be the same afterwards.
        const std::vector<std::string> before = test::StoredFields(ctx.flights[3]);
        s.txtWPT1.text = "5030";
        s.txtWPT1Z.text = "1319";
        s.txtNotes.text = "report for the old flight";

        cmdPositionReport_Click(ctx, resolver);
        EXPECT_EQ(test::StoredFields(ctx.flights[3]), before) << c.name;
        // The refusal names the callsign the form was opened with, not whatever the slot holds
        // now.
        EXPECT_EQ(s.listHistory.lines.back(), "MESG/ ABC123 is no longer in the flight table, report not stored")
            << c.name;
        EXPECT_EQ(ctx.state.EntryMode, EntryMode::None) << c.name;
        EXPECT_EQ(ctx.showAfter, ShowAfter::MainList) << c.name;
    }
    // Neither refused report reached the log.
    EXPECT_EQ(LogText(), "");
}

}  // namespace
}  // namespace skua
