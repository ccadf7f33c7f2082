// The workstation routes the flight form's and the lists' events to their handlers, and
// rebuilds the side lists on the clock tick.
#include <gtest/gtest.h>

#include "../support/workstation_fixture.h"
#include "ops/open_flight.h"
#include "views/flight_lists.h"

namespace skua {
namespace {

// Every test starts with slot 0 holding inbound flight TST456 over CYMON at 1234, FL350, which the
// list contents checked below depend on.
struct FlightFormDispatchTest : test::WorkstationFixture {
    void SetUp() override {
        ws.Form_Load();
        FlightSlot& f = ws.flights()[0];
        f.Flightnum = "TST456";
        f.WPT1 = "CYMON";
        f.WPT1Z = "1234";
        f.FL = "350";
        f.Inbound = 1;
    }
};

TEST_F(FlightFormDispatchTest, ViewCommandsShowTheirList) {
    ws.Click("cmdViewAlpha");
    EXPECT_TRUE(s.List1Alpha.visible);
    EXPECT_EQ(s.List1Alpha.lines.size(), 2u);
    ws.Click("cmdViewTransfers");
    EXPECT_TRUE(s.listTransfers.visible);
    EXPECT_EQ(s.listTransfers.lines, std::vector<std::string>{"NO PENDING TRANSFERS"});
    ws.Click("cmdList");
    EXPECT_TRUE(s.List1.visible);
    EXPECT_EQ(s.List1.lines.size(), 5u);
}

// After a clearance the main list shown must equal MainListLines of the flights, and the pending
// showAfter request is reset to Nothing; accepting a pending handoff in slot 5 shows the transfers
// view instead.
TEST_F(FlightFormDispatchTest, TheStationShowsWhatARuleAsksForOnceTheEventIsHandled) {
    ws.Click("cmdNew");
    s.txtFlightnum.text = "ABC123";
    ws.Click("cmdNewFlightPlan");  // a clearance: the rebuilt main list
    EXPECT_TRUE(s.List1.visible && !s.Frame1.visible);
    EXPECT_EQ(s.List1.lines, MainListLines(ws.flights()));
    EXPECT_EQ(ws.context().showAfter, ShowAfter::Nothing);

    ws.flights()[5].Flightnum = "NEW1";
    ws.flights()[5].HandoffState = HandoffState::Pending;
    ws.flights()[5].HandoffFacility = "SHANWICK";
    OpenFlight(ws.context(), "NEW1");
    ws.Click("lblHandoffData");  // a handoff accepted: the transfers view
    EXPECT_TRUE(s.listTransfers.visible);
    EXPECT_EQ(s.listTransfers.lines[0], "RECEIVED TRANSFERS");
}

// With NAT track C loaded, typing its letter into a new flight fills the first three waypoints
// from the track, with 53/20 written as 5320, and selects the westbound option.
TEST_F(FlightFormDispatchTest, TypingATrackLetterOfANewFlightFillsItsRoute) {
    ws.state().NATLines[0] = "C MALOT 53/20 53/30 52/40 51/50 TUDEP";
    ws.state().NATLoaded = true;
    ws.Click("cmdNew");
    s.txtTrack.text = "C";
    ws.Change("txtTrack");
    EXPECT_EQ((std::vector<std::string>{s.txtWPT1.text, s.txtWPT2.text, s.txtWPT3.text}),
              (std::vector<std::string>{"MALOT", "5320", "5330"}));
    EXPECT_EQ(s.opt1West.value, 1);
}

// Escape hides the flight form and shows the list again but leaves the entry mode at Edit.
TEST_F(FlightFormDispatchTest, DoubleClickOpensAndEscapeCloses) {
    ws.Click("cmdList");
    s.List1.SetCurrent(1);
    ws.DblClick("List1");
    EXPECT_TRUE(s.Frame1.visible);
    EXPECT_EQ(ws.state().EntryMode, EntryMode::Edit);
    EXPECT_TRUE(ws.Form_KeyPress(Key::Escape, "txtWPT1"));
    EXPECT_FALSE(s.Frame1.visible);
    EXPECT_TRUE(s.List1.visible);
    EXPECT_EQ(ws.state().EntryMode, EntryMode::Edit);
}

// A new flight starts at sequence 1; clicking the WPT1 label puts ^ into that field, and clicking
// the WPT1Z label moves the focus to its field.
TEST_F(FlightFormDispatchTest, NewAndTheCaptionLabels) {
    ws.Click("cmdNew");
    EXPECT_EQ(ws.state().EntryMode, EntryMode::New);
    EXPECT_EQ(s.lblSequence.text, "1");
    ws.Click("lblWPT1");
    EXPECT_EQ(s.txtWPT1.text, "^");
    ws.Click("lblWPT1Z");
    EXPECT_EQ(s.focus, "txtWPT1Z");
    ws.Click("cmdCancelNewFlightPlan");
    EXPECT_FALSE(s.Frame1.visible);
}

// A form hidden by Escape in New mode is still stored on Enter from the list, with the flight
// number upper-cased, into slot 1; the mode then returns to None.
TEST_F(FlightFormDispatchTest, EnterStoresANewClearanceEvenAfterCancel) {
    ws.Click("cmdNew");
    s.txtFlightnum.text = "abc123";
    s.txtFL.text = "350";
    EXPECT_TRUE(ws.Form_KeyPress(Key::Escape, "txtFL"));
    EXPECT_FALSE(s.Frame1.visible);
    EXPECT_TRUE(ws.Form_KeyPress(Key::Enter, "List1"));  // the hidden form is stored
    EXPECT_EQ(ws.flights()[1].Flightnum, "ABC123");
    EXPECT_EQ(ws.state().EntryMode, EntryMode::None);

    const size_t historyLines = s.listHistory.lines.size();
    // With no entry mode, Enter adds nothing to the history.
    EXPECT_TRUE(ws.Form_KeyPress(Key::Enter, "txtFlightnum"));  // no mode: nothing happens
    EXPECT_EQ(s.listHistory.lines.size(), historyLines);

    ws.Click("cmdNew");
    s.txtFlightnum.text = "XYZ1";
    // Here the key press returns false, leaving Enter to the scratchpad, while slot 2 still holds
    // XYZ1.
    EXPECT_FALSE(ws.Form_KeyPress(Key::Enter, "txt_scratchpad"));  // the scratchpad keeps its Enter
    EXPECT_EQ(ws.flights()[2].Flightnum, "XYZ1");
}

TEST_F(FlightFormDispatchTest, OkButtonStoresTheClearance) {
    ws.Click("cmdNew");
    s.txtFlightnum.text = "OK1";
    ws.Click("cmdNewFlightPlan");
    EXPECT_EQ(ws.flights()[1].Flightnum, "OK1");
    EXPECT_TRUE(s.List1.visible);
}

// At second 5 the by-time list is rebuilt while the inbound list keeps its six banner lines; at
// second 10 the inbound list is rebuilt, and clicking its line opens TST456 in the form.
TEST_F(FlightFormDispatchTest, TickRebuildsTheSideListsOnTheirSeconds) {
    fakes.clock.local.second = 5;
    ws.Timer1_Timer();
    EXPECT_EQ(s.ListbyTime.lines, std::vector<std::string>{"1234  TST456    CYMON/350"});
    EXPECT_EQ(s.ListInBound.lines.size(), 6u);  // the start-up banner until second 10
    fakes.clock.local.second = 10;
    ws.Timer1_Timer();
    EXPECT_EQ(s.ListInBound.lines, std::vector<std::string>{"1234 CYMON F350 TST456"});
    s.ListInBound.SetCurrent(0);
    ws.Click("ListInBound");
    EXPECT_EQ(s.lblFrame1.text, "TST456");
}

}  // namespace
}  // namespace skua
