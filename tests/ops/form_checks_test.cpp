// Nothing the controller types is taken without a word when it cannot be right: a time that
// is no time of day keeps the flight form open with its box marked, in a new clearance and
// in a position report alike; an odd level or Mach is stored, with a line asking to check it.
#include "ops/form_checks.h"

#include <functional>

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "../support/sample_flight.h"
#include "nav/waypoint_resolver.h"
#include "ops/clearance_entry.h"
#include "ops/open_flight.h"
#include "ops/position_report.h"

namespace skua {
namespace {

using Lines = std::vector<std::string>;

struct FormChecksTest : test::ContextFixture {
    // Reports waypoints it cannot identify into ctx.history, timed by the fake clock; both OK
    // handlers take it.
    WaypointResolver resolver{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};

    // The two ways into the flight form, each with its boxes filled as a controller would
    // and its OK.
    struct Entry {
        const char* name;
        std::function<void(FormChecksTest&)> open;
        std::function<void(FormChecksTest&)> ok;
    };
    // The new clearance fills every box with values that are taken as they stand. The position
    // report puts a sample flight in slot 0 and opens it. Either way the flight ends up in slot 0,
    // which the tests read.
    static std::vector<Entry> Entries() {
        return {
            {"new clearance",
             [](FormChecksTest& t) {
                 cmdNew_Click(t.ctx);
                 t.s.txtFlightnum.text = "ABC123";
                 t.s.txtWPT1.text = "5020";
                 t.s.txtWPT1Z.text = "1230";
                 t.s.txtFL.text = "350";
                 t.s.txtMach.text = "82";
                 t.s.txtWPT2.text = "5030";
             },
             [](FormChecksTest& t) { cmdNewFlightPlan_Click(t.ctx, t.resolver); }},
            {"position report",
             [](FormChecksTest& t) {
                 test::PutSampleFlight(t.ctx.flights, 0, "ABC123");
                 OpenFlight(t.ctx, "ABC123");
                 t.s.txtWPT1Z.text = "1235";
             },
             [](FormChecksTest& t) { cmdPositionReport_Click(t.ctx, t.resolver); }},
        };
    }
    // Only the table and history are emptied; the boxes and their colours are left for the entry's
    // open to reset.
    void Reset() {
        ctx.flights = FlightStore{};
        s.listHistory.Clear();
    }
};

TEST_F(FormChecksTest, ATimeBoxHoldingNoTimeOfDayKeepsTheFormOpenWithTheBoxMarked) {
    // The background a box gets when its time is refused.
    const Colour marked = Colour::FromRgb(kMarkedBoxColour);
    // "0000" and "2359" are the day's ends; "/" and "" are taken as an estimate. 1199 and 1260
    // fail on minutes, 2400 on the hour, "123" on length, and the leading space, colon and letter
    // O fail as well.
    struct Case {
        const char* wpt1z;
        const char* wpt2z;
        Lines said;  // "" both times taken
    } cases[] = {
        {"0000", "2359", {}},
        {"1235", "/", {}},
        {"1235", "", {}},
        {"1199", "", {"MESG/ WPT1 Z 1199 IS NOT A TIME"}},
        {"2400", "", {"MESG/ WPT1 Z 2400 IS NOT A TIME"}},
        {"123", "", {"MESG/ WPT1 Z 123 IS NOT A TIME"}},
        {"12:35", "", {"MESG/ WPT1 Z 12:35 IS NOT A TIME"}},
        {" 1235", "", {"MESG/ WPT1 Z  1235 IS NOT A TIME"}},
        {"1235", "99", {"MESG/ EST2 Z 99 IS NOT A TIME"}},
        {"1260", "13O5", {"MESG/ WPT1 Z 1260 IS NOT A TIME", "MESG/ EST2 Z 13O5 IS NOT A TIME"}},
    };
    for (const Entry& entry : Entries()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(entry.name) + ": " + c.wpt1z + " / " + c.wpt2z);
            Reset();
            entry.open(*this);
            // Mode and slot are captured after open, so a refused case can show the form stayed in
            // that mode and no stored field changed.
            const EntryMode mode = ctx.state.EntryMode;
            const FlightSlot before = ctx.flights[0];
            s.txtWPT1Z.text = c.wpt1z;
            s.txtWPT2Z.text = c.wpt2z;
            entry.ok(*this);
            if (c.said.empty()) {
                EXPECT_EQ(ctx.state.EntryMode, EntryMode::None);
                // Taken: the form closes and the reporting time is stored as typed.
                EXPECT_EQ(ctx.flights[0].WPT1Z, c.wpt1z);
                continue;
            }
            // One MESG line per refused box, WPT1 before EST2, as the last case with both refused
            // shows.
            EXPECT_EQ(s.listHistory.lines, c.said);
            EXPECT_EQ(ctx.state.EntryMode, mode) << "the form stays open";
            EXPECT_EQ(test::StoredFields(ctx.flights[0]), test::StoredFields(before)) << "nothing stored";
            // Only a refused box is coloured, and focus goes to the first refused box, WPT1Z when
            // both are wrong.
            EXPECT_EQ(s.txtWPT1Z.back == marked, c.said.front().starts_with("MESG/ WPT1"));
            EXPECT_EQ(s.txtWPT2Z.back == marked, c.said.back().starts_with("MESG/ EST2"));
            EXPECT_EQ(s.focus, c.said.front().starts_with("MESG/ WPT1") ? "txtWPT1Z" : "txtWPT2Z");

            // Put right, the entry goes through and the marks go.
            s.txtWPT1Z.text = "1236";
            // An empty estimate is taken, so this retry only depends on the corrected reporting
            // time.
            s.txtWPT2Z.text = "";
            entry.ok(*this);
            EXPECT_EQ(ctx.state.EntryMode, EntryMode::None);
            EXPECT_EQ(ctx.flights[0].WPT1Z, "1236");
            // Colour::Design is the box's normal background; a taken entry clears both marks.
            EXPECT_EQ(s.txtWPT1Z.back, Colour::Design());
            EXPECT_EQ(s.txtWPT2Z.back, Colour::Design());
        }
    }
}

TEST_F(FormChecksTest, AMarkGoesWhenTheFormIsOpenedAfresh) {
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.name);
        Reset();
        entry.open(*this);
        // Hour 25 is refused, which marks the estimate box.
        s.txtWPT2Z.text = "2500";
        entry.ok(*this);
        ASSERT_EQ(s.txtWPT2Z.back, Colour::FromRgb(kMarkedBoxColour));
        // Reset leaves colours alone, so the cleared mark below comes from opening the form.
        Reset();
        entry.open(*this);
        EXPECT_EQ(s.txtWPT2Z.back, Colour::Design());
    }
}

TEST_F(FormChecksTest, AnOddLevelOrMachIsStoredAndCalledToBeChecked) {
    // Levels 100 to 600 and Mach 50 to 99 pass without a line; anything else, including "F35" and
    // ".82", is stored and followed by a check line. A bare number is shown in three digits, for
    // example 35 as 035 and 9 as 009.
    struct Case {
        const char* FL;
        const char* Mach;
        Lines checks;
    } cases[] = {
        {"350", "82", {}},
        {"100", "50", {}},
        {"600", "99", {}},
        {"35", "82", {"MESG/ ABC123 CHECK FL 035"}},
        {"610", "82", {"MESG/ ABC123 CHECK FL 610"}},
        {"F35", "82", {"MESG/ ABC123 CHECK FL F35"}},
        {"350", "9", {"MESG/ ABC123 CHECK MACH 009"}},
        {"350", "100", {"MESG/ ABC123 CHECK MACH 100"}},
        {"350", ".82", {"MESG/ ABC123 CHECK MACH 001"}},
        {"35", "9", {"MESG/ ABC123 CHECK FL 035", "MESG/ ABC123 CHECK MACH 009"}},
    };
    for (const Entry& entry : Entries()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(entry.name) + ": F" + c.FL + " M" + c.Mach);
            Reset();
            entry.open(*this);
            s.txtFL.text = c.FL;
            s.txtMach.text = c.Mach;
            entry.ok(*this);
            // Odd values are still stored exactly as typed.
            EXPECT_EQ(ctx.flights[0].FL, c.FL);
            EXPECT_EQ(ctx.flights[0].Mach, c.Mach);
            const Lines& lines = s.listHistory.lines;
            // The entry's own history line comes just before its check lines, so the history holds
            // at least one more line than the checks.
            ASSERT_GE(lines.size(), c.checks.size() + 1);
            // With two checks and five lines, index 5 - 2 - 1 = 2 is the entry's own line.
            EXPECT_NE(lines[lines.size() - c.checks.size() - 1].find("/ ABC123 "), std::string::npos)
                << "the entry's own line comes first";
            // The trailing lines must equal the checks in order, FL before MACH.
            EXPECT_EQ(Lines(lines.end() - static_cast<std::ptrdiff_t>(c.checks.size()), lines.end()), c.checks);
        }
    }
}

TEST_F(FormChecksTest, AnAirspeedOrNothingIsNoMachToCheck) {
    // The report keeps an airspeed as typed; with no level the clearance cannot convert it.
    for (const char* Mach : {"T480", " T480", ""}) {
        SCOPED_TRACE(Mach);
        Reset();
        test::PutSampleFlight(ctx.flights, 0, "ABC123");
        OpenFlight(ctx, "ABC123");
        s.txtMach.text = Mach;
        cmdPositionReport_Click(ctx, resolver);
        EXPECT_EQ(s.listHistory.lines.back().find("CHECK"), std::string::npos);
    }
}

}  // namespace
}  // namespace skua
