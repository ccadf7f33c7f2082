/*
 * Tests OpenFlight, which looks a callsign up in the flight table and loads that flight into the
 * report form, and the list handlers that open a flight from a list line. Each test fills slots
 * through Put, then calls OpenFlight or a list handler on the shared context and checks the form's
 * controls and ctx.state. A list handler only works after its list has been built, so the list
 * tests run the builders (cmdList_Click, RefreshTimeList and the rest) before making a line
 * current. Some tests reopen one slot case after case, so what the form shows can depend on the
 * case before.
 */
#include "ops/open_flight.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "../support/sample_flight.h"
#include "ops/handoff_record.h"
#include "ops/line_opening.h"
#include "views/flight_lists.h"
#include "views/transfers_view.h"

namespace skua {
namespace {

struct OpenFlightTest : test::ContextFixture {
    // Stores the sample flight under the callsign in the given slot and returns it so a test can
    // change fields. The route checked below (5020 at 1230, F350, M82, next 5030 at 1319, then
    // 5040) is that sample.
    FlightSlot& Put(int slot, const std::string& callsign) {
        return test::PutSampleFlight(ctx.flights, slot, callsign);
    }
};

TEST_F(OpenFlightTest, ShowsTheStoredRouteAboveEmptyReportBoxes) {
    // Typed text and visible Frame2 and picPlot set beforehand show that opening a flight clears
    // earlier input and hides the other views.
    s.txtWPT1.text = "typed before";
    s.txtMach.text = "84";
    s.Frame2.visible = true;
    s.picPlot.visible = true;
    Put(7, "TST123");
    OpenFlight(ctx, "TST123");

    EXPECT_EQ(ctx.state.EntryMode, EntryMode::Edit);
    EXPECT_EQ(ctx.state.ViewSlot, 7);
    EXPECT_TRUE(s.Frame1.visible);
    EXPECT_FALSE(s.Frame2.visible || s.picPlot.visible);
    EXPECT_EQ(s.lblFrame1.text, "TST123");
    EXPECT_EQ(s.txtFlightnum.text, "TST123");
    EXPECT_FALSE(s.txtFlightnum.enabled);
    EXPECT_EQ(s.lblSequence.text, "7");
    // Every report box starts empty for the new report, including txtWPT1 and txtMach that held
    // text before; the streamed name tells which box failed.
    for (const Control* box : {&s.txtWPT1, &s.txtWPT1Z, &s.txtFL, &s.txtMach, &s.txtWPT2, &s.txtWPT2Z, &s.txtWPT3})
        EXPECT_EQ(box->text, "") << box->name;
    // The stored route goes into the labels beside the boxes in order: point, time, level, Mach,
    // next point, its estimate, point after.
    EXPECT_EQ((std::vector<std::string>{s.lblWPT1.text, s.lblWPT1Z.text, s.lblFL.text, s.lblMach.text, s.lblWPT2.text,
                                        s.lblWPT2Z.text, s.lblWPT3.text}),
              (std::vector<std::string>{"5020", "1230", "350", "82", "5030", "1319", "5040"}));
    // The descriptive fields are loaded into editable boxes with their stored values, unlike the
    // route.
    EXPECT_EQ((std::vector<std::string>{s.txtOrigDest.text, s.txtTrack.text, s.txtSELCAL.text, s.txtFplan.text,
                                        s.txtNotes.text, s.txtEQPT.text}),
              (std::vector<std::string>{"EGLLKJFK", "A", "ABCD", "DCT", "REQ 370", "B744"}));
    // The sample flight is West, so only opt1West is set and the inbound box stays clear.
    EXPECT_EQ(s.opt1West.value, 1);
    EXPECT_EQ(s.opt1East.value, 0);
    EXPECT_EQ(s.chkInbound.value, 0);
    EXPECT_EQ(s.focus, "txtWPT1");
    EXPECT_TRUE(s.cmdPositionReport.visible);
    // The position report button must lie above the new flight plan button.
    EXPECT_GT(s.cmdPositionReport.z, s.cmdNewFlightPlan.z);
}

// The same slot is reopened after each change, so the buttons must be reset on every open and not
// only set.
TEST_F(OpenFlightTest, DirectionAndInboundLoadIntoTheirButtons) {
    FlightSlot& f = Put(0, "EAST1");
    f.EastWest = Direction::East;
    f.Inbound = 1;
    OpenFlight(ctx, "EAST1");
    EXPECT_EQ(s.opt1West.value, 0);
    EXPECT_EQ(s.opt1East.value, 1);
    EXPECT_EQ(s.chkInbound.value, 1);
    f.EastWest = Direction::None;
    OpenFlight(ctx, "EAST1");
    // With Direction::None both direction buttons end up cleared.
    EXPECT_EQ(s.opt1West.value + s.opt1East.value, 0);
}

TEST_F(OpenFlightTest, HandoffBannerByTransferState) {
    const Colour red = Colour::FromRgb(0xFF0000), white = Colour::FromRgb(0xFFFFFF);
    const Colour face = Colour::ButtonFace(), black = Colour::FromRgb(0);
    // Opened one after the other: states 0 and 2 empty the caption and keep the colours.
    struct Case {
        const char* name;
        HandoffState state;
        const char* caption;
        Colour back, fore;
    } cases[] = {
        {"offered, not yet accepted", HandoffState::Pending, "ACCEPT EGGX", red, white},
        {"own flight keeps the red of the last banner", HandoffState::Own, "", red, white},
        {"handed off", HandoffState::HandedOff, "Handoff Sent: EGGX", face, black},
        {"received and accepted keeps the last colours", HandoffState::Accepted, "", face, black},
    };
    // Put rewrites slot 3 each pass, but the banner label keeps its colours between passes, so the
    // order of the cases matters: Own expects the red left by Pending, Accepted the colours left
    // by HandedOff.
    for (const Case& c : cases) {
        FlightSlot& f = Put(3, "XFER1");
        f.HandoffState = c.state;
        f.HandoffFacility = "EGGX";
        OpenFlight(ctx, "XFER1");
        EXPECT_EQ(s.lblHandoffData.text, c.caption) << c.name;
        EXPECT_EQ(s.lblHandoffData.back, c.back) << c.name;
        EXPECT_EQ(s.lblHandoffData.fore, c.fore) << c.name;
    }
}

// The record joins the fields with "||" in this order: callsign, route fields, direction letter,
// inbound flag, flight plan, track, SELCAL, origin and destination, equipment, notes, facility,
// and ends with a separator.
TEST_F(OpenFlightTest, KeepsTheFlightAsAHandoffRecord) {
    FlightSlot& f = Put(2, "TST123");
    f.HandoffFacility = "CZQX";
    OpenFlight(ctx, "TST123");
    EXPECT_EQ(ctx.state.HandoffRecord,
              "TST123||5020||1230||350||82||5030||1319||5040||W||0||DCT||A||ABCD||EGLLKJFK||B744||REQ 370||CZQX||");

    // A separator that reached the table some other way cannot break the record.
    f.Notes = "REQ||370";
    f.HandoffFacility = "CZQX::";
    OpenFlight(ctx, "TST123");
    // Worked case: notes "REQ||370" come out as "REQ 370" and facility "CZQX::" as "CZQX ", each
    // separator pair becoming one blank.
    EXPECT_EQ(ctx.state.HandoffRecord,
              "TST123||5020||1230||350||82||5030||1319||5040||W||0||DCT||A||ABCD||EGLLKJFK||B744||REQ 370||CZQX ||");
}

// Only an exact match opens a flight. The mode still turns to Edit, while ViewSlot keeps its
// earlier 5, Frame1 stays hidden and no sequence is shown.
TEST_F(OpenFlightTest, UnknownCallsignChangesOnlyTheEntryMode) {
    Put(0, "TST123");
    s.Frame1.visible = false;
    ctx.state.EntryMode = EntryMode::New;
    ctx.state.ViewSlot = 5;
    // "tst123" fails on case and "TST12" shows that a prefix does not match.
    for (const char* callsign : {"tst123", "---------", "", "-", "TST12"}) {
        OpenFlight(ctx, callsign);
        EXPECT_EQ(ctx.state.EntryMode, EntryMode::Edit) << callsign;
        EXPECT_EQ(ctx.state.ViewSlot, 5) << callsign;
        EXPECT_FALSE(s.Frame1.visible) << callsign;
        EXPECT_EQ(s.lblSequence.text, "") << callsign;
    }
}

// Slot 4 (HandedOff) and slot 9 (Pending) both hold DUP; slot 9 opens, so the search skips no
// transfer state and takes the later slot.
TEST_F(OpenFlightTest, OpensFlightsInEveryTransferStateAndTheLaterOfTwoSlots) {
    Put(4, "DUP").HandoffState = HandoffState::HandedOff;
    Put(9, "DUP").HandoffState = HandoffState::Pending;
    OpenFlight(ctx, "DUP");
    EXPECT_EQ(ctx.state.ViewSlot, 9);
    EXPECT_EQ(s.lblSequence.text, "9");
}

TEST_F(OpenFlightTest, ListLinesOpenTheirFlight) {
    FlightSlot& inbound = Put(6, "TST456");
    inbound.Inbound = 1;
    inbound.WPT1 = "CYMON";
    Put(8, "TST123").HandoffState = HandoffState::Pending;
    cmdList_Click(ctx);
    RefreshTimeList(ctx);
    RefreshInboundList(ctx);
    cmdViewAlpha_Click(ctx);
    cmdViewTransfers_Click(ctx);

    struct Case {
        const char* name;
        ListControl& list;
        void (*open)(StationContext&);
        int line;
        // A slot of -1 is what ViewSlot must still hold after the handler, since each case resets
        // it.
        int slot;  // -1: nothing opens
    } cases[] = {
        {"main list, flight line", s.List1, List1_DblClick, 1, 6},
        {"main list, header line", s.List1, List1_DblClick, 0, -1},
        {"main list, blank line", s.List1, List1_DblClick, 4, -1},
        {"alphabetical list", s.List1Alpha, List1Alpha_DblClick, 1, 6},
        {"time list: callsign second", s.ListbyTime, ListbyTime_DblClick, 0, 6},
        {"inbound list: callsign fourth", s.ListInBound, ListInBound_Click, 0, 6},
        {"transfers view", s.listTransfers, listTransfers_DblClick, 4, 8},
        {"transfers title", s.listTransfers, listTransfers_DblClick, 0, -1},
        {"no current line", s.List1, List1_DblClick, -1, -1},
    };
    // The state is reset every case, so a line that opens nothing leaves ViewSlot at -1. Any
    // current line, even a header or blank, still sets Edit; only "no current line" (-1) leaves
    // None.
    for (const Case& c : cases) {
        ctx.state.ViewSlot = -1;
        ctx.state.EntryMode = EntryMode::None;
        c.list.SetCurrent(c.line);
        c.open(ctx);
        EXPECT_EQ(ctx.state.ViewSlot, c.slot) << c.name;
        EXPECT_EQ(ctx.state.EntryMode, c.line < 0 ? EntryMode::None : EntryMode::Edit) << c.name;
    }
}

// Every list opens the flight its line was built from, whatever its callsign holds, and only
// while the line's slot still holds that flight.
TEST_F(OpenFlightTest, ListLinesOpenTheSlotTheyWereBuiltFrom) {
    // The transfers view gets Pending flights, as slot 8 in the test before; the other lists get
    // Own.
    struct ListCase {
        const char* name;
        ListControl& list;
        void (*build)(StationContext&);
        void (*open)(StationContext&);
        HandoffState state;
    } lists[] = {
        {"main list", s.List1, cmdList_Click, List1_DblClick, HandoffState::Own},
        {"alphabetical list", s.List1Alpha, cmdViewAlpha_Click, List1Alpha_DblClick, HandoffState::Own},
        {"time list", s.ListbyTime, RefreshTimeList, ListbyTime_DblClick, HandoffState::Own},
        {"inbound list", s.ListInBound, RefreshInboundList, ListInBound_Click, HandoffState::Own},
        {"transfers view", s.listTransfers, cmdViewTransfers_Click, listTransfers_DblClick, HandoffState::Pending},
    };
    // "AB C" would name slot 1's AB by its first word and "ABC123 " would name slot 2's ABC123
    // once trimmed, so opening slot 5 proves the line keeps its slot.
    struct CallsignCase {
        const char* name;
        std::string callsign;
    } callsigns[] = {
        {"a blank inside", "AB C"},
        {"a trailing blank", "ABC123 "},
        {"plain", "ABC123"},
    };
    // Finds the line whose flights entry points at the slot, skipping lines without a flight, and
    // gives -1 when no line does.
    const auto lineOf = [](const ListControl& list, int slot) {
        for (size_t k = 0; k < list.flights.size(); ++k)
            if (list.flights[k] && list.flights[k]->slot == slot) return static_cast<int>(k);
        return -1;
    };
    for (const ListCase& l : lists) {
        for (const CallsignCase& c : callsigns) {
            // Clears the slots the previous pass filled, so each pass builds its list from these
            // three flights only.
            for (const int slot : {1, 2, 5}) ctx.flights.ClearSlot(slot);
            // The flights a first word or a trimmed callsign would name instead.
            Put(1, "AB").Inbound = 1;
            Put(2, "ABC123").Inbound = 1;
            FlightSlot& f = Put(5, c.callsign);
            f.Inbound = 1;
            f.HandoffState = l.state;
            // The decoys get the same transfer state so they appear in the same list as slot 5.
            ctx.flights[1].HandoffState = ctx.flights[2].HandoffState = l.state;
            l.build(ctx);
            const int line = lineOf(l.list, 5);
            ASSERT_GE(line, 0) << l.name << ", " << c.name;

            ctx.state.ViewSlot = -1;
            l.list.SetCurrent(line);
            l.open(ctx);
            EXPECT_EQ(ctx.state.ViewSlot, 5) << l.name << ", " << c.name;
            // The callsign box shows the callsign exactly, blanks included.
            EXPECT_EQ(s.txtFlightnum.text, c.callsign) << l.name << ", " << c.name;

            // The flight in slot 5 changes after the list was built and the list is not rebuilt,
            // so the old line must then open nothing.
            struct Change {
                const char* name;
                void (*apply)(FlightStore&);
            } changes[] = {
                {"deleted since", [](FlightStore& flights) { flights[5] = FlightSlot{}; }},
                {"replaced since", [](FlightStore& flights) { flights[5].Flightnum = "NEW1"; }},
            };
            for (const Change& change : changes) {
                // A copy of the flight restores slot 5 after each change, so the second change
                // starts from the original flight.
                const FlightSlot kept = ctx.flights[5];
                change.apply(ctx.flights);
                ctx.state.ViewSlot = -1;
                l.list.SetCurrent(line);
                l.open(ctx);
                EXPECT_EQ(ctx.state.ViewSlot, -1) << l.name << ", " << c.name << ", " << change.name;
                ctx.flights[5] = kept;
            }
        }
    }
}

}  // namespace
}  // namespace skua
