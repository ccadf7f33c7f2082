/*
 * Tests entry of a new clearance. cmdNew_Click prepares the flight form and a slot, and the typed
 * fields are then cleaned. A missing estimate for the next point is worked out, and
 * cmdNewFlightPlan_Click stores the flight, writes a history and log line and returns to the main
 * list. TypeClearance fills in the worked example and Accept submits it, with each test adjusting
 * fields between the two. History lines start with the fake clock's time, 1415.
 */
#include "ops/clearance_entry.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "nav/waypoint_resolver.h"
#include "views/flight_lists.h"
#include "ops/form_notice.h"

namespace skua {
namespace {

struct ClearanceEntryTest : test::ContextFixture {
    // Unknown points found while storing are written to history with the fake clock's time.
    WaypointResolver resolver{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};

    // "NEW", then the worked example typed in: 5020 at 1230, FL350, Mach 82, next 5030
    // without an estimate, then 5040.
    void TypeClearance(const std::string& callsign = "ABC123") {
        // NEW opens the form and picks the slot before any field is typed.
        cmdNew_Click(ctx);
        s.txtFlightnum.text = callsign;
        s.txtWPT1.text = "5020";
        s.txtWPT1Z.text = "1230";
        s.txtFL.text = "350";
        s.txtMach.text = "82";
        s.txtWPT2.text = "5030";
        s.txtWPT3.text = "5040";
    }
    // Submits the form, resolving points through the fixture's resolver.
    void Accept() { cmdNewFlightPlan_Click(ctx, resolver); }
    // Gives null when no slot holds the callsign.
    const FlightSlot* Stored(const std::string& callsign) {
        const std::optional<int> slot = ctx.flights.FindSlotByCallsign(callsign);
        return slot ? &ctx.flights[*slot] : nullptr;
    }
};

TEST_F(ClearanceEntryTest, StoresTheClearanceWritesTheLineAndShowsTheList) {
    // Lower-case input shows which fields are upper-cased: every field here except the notes.
    TypeClearance("abc123");
    s.txtOrigDest.text = "egllkjfk";
    s.txtEQPT.text = "b744";
    s.txtSELCAL.text = "abcd";
    s.txtTrack.text = "a";
    s.txtFplan.text = "dct";
    s.txtNotes.text = "req 370";
    s.opt1West.value = 1;
    Accept();

    const FlightSlot* f = Stored("ABC123");
    ASSERT_NE(f, nullptr);
    // The first flight goes into slot 0.
    EXPECT_EQ(f, &ctx.flights[0]);
    // WPT2Z 1319 is the estimate worked out from 5020 at 1230 with Mach 82 to 5030.
    EXPECT_EQ((std::vector<std::string>{f->WPT1, f->WPT1Z, f->FL, f->Mach, f->WPT2, f->WPT2Z, f->WPT3, std::string(DirectionText(f->EastWest))}),
              (std::vector<std::string>{"5020", "1230", "350", "82", "5030", "1319", "5040", "W"}));
    EXPECT_EQ((std::vector<std::string>{f->OrigDest, f->EQPT, f->SELCAL, f->Track, f->Fplan, f->Notes}),
              (std::vector<std::string>{"EGLLKJFK", "B744", "ABCD", "A", "DCT", "req 370"}));
    EXPECT_EQ(f->Inbound, 0);
    EXPECT_EQ(f->HandoffState, HandoffState::Own);

    // The line holds the time, NEW/, the callsign, the point @ its time, the level and Mach with F
    // and M prefixes, the estimate for the next point, then the point after.
    const std::string line = "1415 NEW/ ABC123 5020 @ 1230 F350 M82 / EST 5030 AT 1319 /NEXT 5040";
    EXPECT_EQ(s.listHistory.lines.back(), line);
    EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1);
    EXPECT_EQ(LogText(), line + "\r\n");
    EXPECT_EQ(ctx.state.EntryMode, EntryMode::None);
    EXPECT_EQ(s.lblFrame1.text, "ABC123");
    EXPECT_EQ(s.lblSequence.text, "0");
    EXPECT_EQ(ctx.showAfter, ShowAfter::MainList);
    // The main list row after the header shows the next point and its estimate, with the Mach
    // padded to three digits.
    EXPECT_EQ(MainListLines(ctx.flights).at(1), "ABC123    5030   1319  F350  M082  AW...  req 370");
    EXPECT_TRUE(fakes.dialogs.asked.empty());
}

TEST_F(ClearanceEntryTest, InboundClearanceLine) {
    TypeClearance();
    s.txtWPT1.text = "5030";
    s.txtWPT1Z.text = "1600";
    // Inbound changes the line: level and Mach lose their prefixes, there is no estimate, and
    // INBOUND ends it. Inbound is stored as 1.
    s.chkInbound.value = 1;
    Accept();
    EXPECT_EQ(s.listHistory.lines.back(), "1415 NEW/ ABC123 5030 @ 1600 350 82 INBOUND");
    EXPECT_EQ(Stored("ABC123")->Inbound, 1);
}

TEST_F(ClearanceEntryTest, RefusalsLeaveEverythingAsItWas) {
    struct Case {
        const char* name;
        const char* typed;
        const char* message;
    } cases[] = {
        {"no callsign", "", "nothing to do - no flight number"},
        {"the callsign in another case", "abc123", "UNABLE DUPLICATE ENTRY: ABC123"},
        {"the callsign itself", "ABC123", "UNABLE DUPLICATE ENTRY: ABC123"},
    };
    // Storing ABC123 first makes the later attempts hit a duplicate.
    TypeClearance("ABC123");
    Accept();
    for (const Case& c : cases) {
        fakes.dialogs.asked.clear();
        TypeClearance(c.typed);
        const size_t historyLines = s.listHistory.lines.size();
        Accept();
        ASSERT_EQ(fakes.dialogs.asked.size(), 1u) << c.name;
        // The duplicate check ignores case and names the callsign in upper case.
        EXPECT_EQ(fakes.dialogs.asked[0].text, c.message) << c.name;
        EXPECT_EQ(fakes.dialogs.asked[0].title, kAppTitle) << c.name;
        EXPECT_EQ(fakes.dialogs.asked[0].buttons, DialogButtons::Ok) << c.name;
        // A refusal keeps the form open in New mode, adds no history and takes no slot.
        EXPECT_EQ(ctx.state.EntryMode, EntryMode::New) << c.name;
        EXPECT_EQ(s.listHistory.lines.size(), historyLines) << c.name;
        EXPECT_TRUE(s.Frame1.visible) << c.name;
        EXPECT_FALSE(ctx.flights.IsOccupied(1)) << c.name;
    }
}

// Trailing blanks are not trimmed from a callsign, so ABC123 with a blank is a new flight in slot
// 1.
TEST_F(ClearanceEntryTest, ATrailingBlankMakesADifferentCallsign) {
    TypeClearance("ABC123");
    Accept();
    TypeClearance("ABC123 ");
    Accept();
    EXPECT_TRUE(fakes.dialogs.asked.empty());
    EXPECT_EQ(ctx.flights[1].Flightnum, "ABC123 ");
}

TEST_F(ClearanceEntryTest, FieldsAndTheEstimate) {
    struct Case {
        const char* name;
        void (*type)(ScreenModel&);
        const char* Mach;
        const char* WPT2Z;
        const char* txtMachAfter;
    } cases[] = {
        {"the worked example estimates 1319", [](ScreenModel&) {}, "82", "1319", "82"},
        {"a typed estimate is kept", [](ScreenModel& s) { s.txtWPT2Z.text = "1325"; }, "82", "1325", "82"},
        {"true airspeed at FL350", [](ScreenModel& s) { s.txtMach.text = "T480"; }, "83", "1319", "83"},
        {"lower-case t is no airspeed", [](ScreenModel& s) { s.txtMach.text = "t480"; }, "t480", "", "t480"},
        {"no airspeed conversion without a level",
         [](ScreenModel& s) { s.txtMach.text = "T480"; s.txtFL.text = ""; }, "T480", "", "T480"},
        {"an airspeed of 0 is kept and gives no estimate", [](ScreenModel& s) { s.txtMach.text = "T0"; }, "T0", "",
         "T0"},
        {"a Mach of 0 gives no estimate", [](ScreenModel& s) { s.txtMach.text = "0"; }, "0", "", "0"},
        {"no time over the reporting point, no estimate", [](ScreenModel& s) { s.txtWPT1Z.text = ""; }, "82", "",
         "82"},
    };
    int n = 0;
    // Each case uses its own callsign, so none is refused as a duplicate.
    for (const Case& c : cases) {
        const std::string callsign = "TST" + std::to_string(n++);
        TypeClearance(callsign);
        // T480 is a true airspeed, converted to Mach 83 at FL350 and written back to the box. A
        // lower-case t, no level, or an airspeed of 0 leaves the text as typed. A zero speed, or
        // no time over the first point, gives no estimate, and a typed estimate is kept.
        c.type(s);
        Accept();
        const FlightSlot* f = Stored(callsign);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->Mach, c.Mach) << c.name;
        EXPECT_EQ(f->WPT2Z, c.WPT2Z) << c.name;
        EXPECT_EQ(s.txtMach.text, c.txtMachAfter) << c.name;
    }
}

TEST_F(ClearanceEntryTest, CleanUpsOfTheTypedText) {
    TypeClearance("tst1");
    s.txtWPT1.text = "abcdefg";
    s.txtWPT1Z.text = "1230";
    s.txtWPT2.text = "cymon";
    s.txtWPT2Z.text = "1300";
    s.txtWPT3.text = "abc";
    s.txtOrigDest.text = "egllkjfkxx";
    s.txtEQPT.text = "b744h";
    s.txtNotes.text = "climb||report\r\nlevel\tnow::";
    s.txtFplan.text = "dct 5020";
    Accept();
    const FlightSlot* f = Stored("TST1");
    ASSERT_NE(f, nullptr);
    // Points are cut to five characters and upper-cased, but WPT3 is stored as typed.
    EXPECT_EQ(f->WPT1, "ABCDE");
    EXPECT_EQ(f->WPT1Z, "1230");
    EXPECT_EQ(f->WPT2, "CYMON");
    EXPECT_EQ(f->WPT3, "abc");
    // Origin and destination are cut to nine characters, and equipment to four.
    EXPECT_EQ(f->OrigDest, "EGLLKJFKX");
    EXPECT_EQ(f->EQPT, "B744");
    // Each "||", line break, tab and "::" in the notes becomes one blank, so notes cannot split
    // fields or records.
    EXPECT_EQ(f->Notes, "climb report level now ");
    EXPECT_EQ(f->Fplan, "DCT 5020");
    EXPECT_EQ(f->EastWest, Direction::East);  // no direction chosen
}

TEST_F(ClearanceEntryTest, CoordinatesInFlightPlanNotationAreStoredCanonicalAndGetTheirEstimate) {
    TypeClearance();
    s.txtWPT1.text = "50n020w";
    s.txtWPT2.text = "5030N";
    s.txtWPT3.text = "5000N04000W";
    Accept();
    // Flight-plan coordinates are stored as 5020, 5030 and 5040, so the line and the 1319 estimate
    // match the worked example.
    EXPECT_EQ(s.listHistory.lines.back(), "1415 NEW/ ABC123 5020 @ 1230 F350 M82 / EST 5030 AT 1319 /NEXT 5040");
}

TEST_F(ClearanceEntryTest, AnUnknownReportingPointIsReportedBeforeTheNewLine) {
    TypeClearance();
    s.txtWPT1.text = "XYZZY";
    s.txtWPT2.text = "QQQQQ";
    // XYZZY is unknown, so no estimate is worked out for the next point.
    Accept();
    const std::vector<std::string>& h = s.listHistory.lines;
    ASSERT_GE(h.size(), 2u);
    // The UNID line is written before the NEW line.
    EXPECT_EQ(h[h.size() - 2], "1415 UNID WPT XYZZY");
    EXPECT_EQ(h.back(), "1415 NEW/ ABC123 XYZZY @ 1230 F350 M82 / EST QQQQQ AT  /NEXT 5040");
    EXPECT_EQ(resolver.UnidentifiedCount(), 1);  // the next point is not looked up
}

TEST_F(ClearanceEntryTest, TakesTheLowestFreeSlot) {
    for (const char* callsign : {"F0", "F1", "F2", "F3"}) {
        TypeClearance(callsign);
        Accept();
    }
    // Emptying slot 1 makes it the lowest free one, and the form shows that slot as soon as NEW is
    // pressed.
    ctx.flights.ClearSlot(1);
    TypeClearance("NEW1");
    EXPECT_EQ(s.lblSequence.text, "1");
    Accept();
    EXPECT_EQ(ctx.flights[1].Flightnum, "NEW1");
}

TEST_F(ClearanceEntryTest, ASlotTakenWhileTypingMovesTheFlightToTheNextFreeOne) {
    TypeClearance();
    FlightSlot& received = ctx.flights[0];  // a handoff arrives in the slot "NEW" prepared
    received.Flightnum = "RCVD1";
    received.HandoffState = HandoffState::Pending;
    ctx.flights[1].HandoffState = HandoffState::HandedOff;  // left in a slot emptied from the flight form
    // The slot NEW prepared is now taken, so Accept moves on to slot 1. That slot counts as free
    // because it has no callsign, despite its leftover state, and Accept resets the state to Own.
    Accept();
    EXPECT_EQ(ctx.flights[1].Flightnum, "ABC123");
    EXPECT_EQ(ctx.flights[1].HandoffState, HandoffState::Own);
    EXPECT_EQ(s.lblSequence.text, "1");
}

TEST_F(ClearanceEntryTest, AFullTableStoresNothingAndSaysSo) {
    TypeClearance();
    // Every scanned slot is filled after NEW, so Accept finds no free slot.
    for (int slot = 0; slot < kScannedSlots; ++slot) ctx.flights[slot].Flightnum = "F" + std::to_string(slot);
    const size_t historyLines = s.listHistory.lines.size();
    Accept();
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, kFlightTableFull);
    EXPECT_EQ(ctx.flights[1000].Flightnum, "");
    EXPECT_EQ(s.listHistory.lines.size(), historyLines);
    // Unlike a refusal, a full table sets the entry mode to None.
    EXPECT_EQ(ctx.state.EntryMode, EntryMode::None);
}

}  // namespace
}  // namespace skua
