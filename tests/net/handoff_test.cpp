/*
 * Tests the handoff exchange between controllers. Opening the panel lists the other controllers on
 * line, and OK sends the open flight's record as an encoded request. The host's answer marks that
 * flight handed off, and received handoff lines become pending flights that the banner can accept.
 * The fixture signs on as CORVEL NORTH at 14:15 with TST123 open in slot 0 and OTHER1 in slot 1,
 * so each test starts from an owned, open flight and a second flight that must stay untouched.
 * Answers are fed to adlHandoff_Finished by hand.
 */
#include "net/handoff.h"

#include <gtest/gtest.h>

#include "../support/sample_flight.h"
#include "core/url_text.h"
#include "net_fixture.h"
#include "ops/open_flight.h"

namespace skua {
namespace {

using Lines = std::vector<std::string>;

// A handoff message as the host delivers it: 21 pieces split on "||".
std::string HandoffLine(const std::string& callsign, const std::string& inbound = "0",
                        const std::string& notes = "REQ 370") {
    // The pieces in order are the command, the sending facility, the receiving facility, the
    // callsign, the route and flight fields, the inbound value and the notes, then two empty
    // pieces left by the trailing separators. Cutting the last two characters leaves 20 pieces.
    return "HANDOFF||SHANWICK TRACK C||CORVEL NORTH||" + callsign + "||5020||1230||350||82||5030||1319||5040||W||" +
           inbound + "||DCT||A||ABCD||EGLLKJFK||B744||" + notes + "||||";
}

// OnlineList index 2 stays empty, so the panel must skip blank entries as well as the own
// facility.
struct HandoffTest : test::NetFixture {
    void SetUp() override {
        // This local time is what later appears as the handoff time 1415.
        fakes.clock.local = {2026, 12, 4, 14, 15, 0};
        ctx.state.ServerConnected = true;
        ctx.state.FacilityID = "CORVEL NORTH";
        ctx.state.OnlineList[0] = "CORVEL NORTH";
        ctx.state.OnlineList[1] = "SHANWICK TRACK C";
        ctx.state.OnlineList[3] = "SANTA MARIA NORTH";
        // The ampersand in the token shows whether the auth value is percent-encoded or splits the
        // query.
        ctx.state.AccessToken = "tok&1";
        test::PutSampleFlight(ctx.flights, 0, "TST123");
        test::PutSampleFlight(ctx.flights, 1, "OTHER1");
        // TST123 is the open flight that every send in these tests is for.
        OpenFlight(ctx, "TST123");
    }
    // This is the whole send path: open the panel, pick a listed controller by index and press OK,
    // which starts one request on adl.
    void SendTo(int entry) {
        cmdHandoff_Click(ctx);
        s.listHandoff.SetCurrent(entry);
        cmdHandoffOK_Click(ctx, adl);
    }
};

TEST_F(HandoffTest, PanelOffersTheOtherControllersOnLine) {
    cmdHandoff_Click(ctx);
    EXPECT_TRUE(s.frameHandoff.visible);
    EXPECT_EQ(s.lblHandoff.text, "TST123");
    // The own facility at index 0 and the empty index 2 are left out, and list order is kept.
    EXPECT_EQ(s.listHandoff.lines, (Lines{"SHANWICK TRACK C", "SANTA MARIA NORTH"}));

    // When signed off, the panel stays shut and a stop dialog says why.
    ctx.state.ServerConnected = false;
    s.frameHandoff.visible = false;
    cmdHandoff_Click(ctx);
    EXPECT_FALSE(s.frameHandoff.visible);
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Not connected to server");
    EXPECT_EQ(fakes.dialogs.asked[0].title, "Handoff");
    EXPECT_EQ(fakes.dialogs.asked[0].icon, DialogIcon::Stop);
}

TEST_F(HandoffTest, SendingCarriesTheMessageAndTheTokenEncoded) {
    SendTo(0);
    ASSERT_EQ(fakes.downloads.started.size(), 1u);
    const std::string& url = fakes.downloads.started[0];
    // The prefix shows the separators and blanks encoded, and the own facility placed before the
    // receiver.
    EXPECT_EQ(url.rfind("http://127.0.0.1:8088/Corvel/cgi-php/handoff.php?handoff=HANDOFF%7C%7CCORVEL%20NORTH", 0), 0u);
    // Decoded, the message is the command, the sender, the receiver, then the open flight's
    // record.
    EXPECT_EQ(QueryValue(url, "handoff"), "HANDOFF||CORVEL NORTH||SHANWICK TRACK C||" + ctx.state.HandoffRecord);
    EXPECT_EQ(QueryValue(url, "auth"), "tok&1");
    EXPECT_EQ(s.listHistory.lines.back(), "HANDOFF/TST123/SHANWICK TRACK C");
    EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1);
    EXPECT_NE(LogText().find(ctx.state.HandoffMessage + "\r\n"), std::string::npos);
    // The flight stays Own here, because only an RXOK answer marks it handed off.
    EXPECT_EQ(ctx.showAfter, ShowAfter::MainList);
    EXPECT_EQ(ctx.flights[0].HandoffState, HandoffState::Own);
}

TEST_F(HandoffTest, NothingIsSentWithoutAReceiverOrAnOpenFlight) {
    cmdHandoff_Click(ctx);
    // No entry is selected in the list, so OK refuses.
    cmdHandoffOK_Click(ctx, adl);
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "No ATC selected");
    // An empty record stands for no open flight, and then no request starts.
    ctx.state.HandoffRecord = "";
    SendTo(0);
    EXPECT_TRUE(fakes.downloads.started.empty());
}

TEST_F(HandoffTest, AnswerWithoutRxokOrAFailureChangesNoFlight) {
    struct Case {
        const char* name;
        AsyncProperty answer;
        std::string title, text;
    } cases[] = {
        {"request failed", Failure("HTTP 503 Service Unavailable"), "Server Error?", "HTTP 503 Service Unavailable"},
        {"host refused", Reply("ERROR||SHANWICK TRACK C is not on line||\n"), "Handoff Error?", "Handoff not received"},
        {"rxok in lower case", Reply("rxok\n"), "Handoff Error?", "Handoff not received"},
        {"rxok inside a refusal's text", Reply("ERROR||Flight RXOK123 is held||\n"), "Handoff Error?",
         "Handoff not received"},
        {"rxok after another command", Reply("LIST||RXOK||\n"), "Handoff Error?", "Handoff not received"},
        {"rxok on a later line", Reply("LIST||\nRXOK||\n"), "Handoff Error?", "Handoff not received"},
    };
    // Each case sends afresh and then clears the send's dialogs, so exactly one dialog belongs to
    // the answer.
    for (const Case& c : cases) {
        SendTo(0);
        fakes.dialogs.asked.clear();
        // Only an upper-case RXOK as the first command on the first line counts. Anything else, a
        // failed request included, leaves the panel open and the flight Own.
        adlHandoff_Finished(ctx, c.answer);
        ASSERT_EQ(fakes.dialogs.asked.size(), 1u) << c.name;
        EXPECT_EQ(fakes.dialogs.asked[0].title, c.title) << c.name;
        EXPECT_EQ(fakes.dialogs.asked[0].text, c.text) << c.name;
        EXPECT_TRUE(s.frameHandoff.visible) << c.name;
        EXPECT_EQ(ctx.flights[0].HandoffState, HandoffState::Own) << c.name;
    }
}

// The answer carries the sent URL. The flight it marks is the one the request was for, not the one
// open now or the panel's current choice.
TEST_F(HandoffTest, RxokMarksTheFlightTheRequestWasForEvenAfterAnotherIsOpened) {
    SendTo(0);
    const std::string url = fakes.downloads.started[0];
    OpenFlight(ctx, "OTHER1");
    s.listHandoff.SetCurrent(1);
    fakes.downloads.pending.clear();
    adlHandoff_Finished(ctx, Reply("RXOK||\n", url));

    const FlightSlot& sent = ctx.flights[0];
    EXPECT_EQ(sent.HandoffState, HandoffState::HandedOff);
    EXPECT_EQ(sent.HandoffFacility, "SHANWICK TRACK C");
    // 1415 is the fixture's local time.
    EXPECT_EQ(sent.HandoffTime, "1415");
    EXPECT_EQ(ctx.flights[1].HandoffState, HandoffState::Own);
    EXPECT_FALSE(s.frameHandoff.visible);
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].title, "Handoff");
    EXPECT_EQ(fakes.dialogs.asked[0].text,
              "TST123 -to-> SHANWICK TRACK C\r\nFlight data was submitted to server and saved in your TQL");
    EXPECT_EQ(fakes.dialogs.asked[0].icon, DialogIcon::Information) << "a success is no stop";

    OpenFlight(ctx, "TST123");
    // Reopening the handed-off flight shows the receiver in the banner.
    EXPECT_EQ(s.lblHandoffData.text, "Handoff Sent: SHANWICK TRACK C");
}

TEST_F(HandoffTest, ReceivedHandoffsJoinAsPendingOnlyWhenWellFormed) {
    std::string binary = HandoffLine("BIN1");
    // Puts a control byte in place of the R of REQ inside the notes.
    binary[binary.find("REQ")] = '\x01';
    struct Case {
        const char* name;
        std::string line;
        bool stored;
    } cases[] = {
        {"the normal message of 21 pieces", HandoffLine("NEW1"), true},
        {"20 pieces", HandoffLine("NEW2").substr(0, HandoffLine("NEW2").size() - 2), false},
        {"more pieces than needed", HandoffLine("NEW3") + "extra||", true},
        {"callsign already held", HandoffLine("TST123"), false},
        {"no callsign", HandoffLine(""), false},
        {"blank callsign", HandoffLine("   "), false},
        {"binary bytes", binary, false},
        {"just the command", "HANDOFF||", false},
    };
    for (const Case& c : cases) {
        const size_t historyBefore = s.listHistory.lines.size();
        ReceiveHandoff(ctx, c.line);
        // A stored handoff adds exactly one history line and a dropped one adds none.
        EXPECT_EQ(s.listHistory.lines.size(), historyBefore + (c.stored ? 1 : 0)) << c.name;
    }
    // Stored flights take the lowest free slots after the two sample ones: NEW1 goes to 2, NEW3 to
    // 3, and nothing to 4, since pieces beyond the 21 are ignored.
    EXPECT_EQ(ctx.flights[2].Flightnum, "NEW1");
    EXPECT_EQ(ctx.flights[3].Flightnum, "NEW3");
    EXPECT_EQ(ctx.flights[4].Flightnum, "");
    // A duplicate callsign is dropped without touching the held flight.
    EXPECT_EQ(ctx.flights[0].HandoffState, HandoffState::Own);

    const FlightSlot& f = ctx.flights[2];
    EXPECT_EQ(f.HandoffState, HandoffState::Pending);
    EXPECT_EQ(f.HandoffFacility, "SHANWICK TRACK C");
    EXPECT_EQ(f.HandoffTime, "1415");
    // The record keeps the flight's own fields from the callsign to the notes, then three handoff
    // values ending with the sender and the time.
    EXPECT_EQ(test::StoredFields(f), (Lines{"NEW1", "5020", "1230", "350", "82", "5030", "1319", "5040", "W", "0",
                                            "DCT", "A", "ABCD", "EGLLKJFK", "B744", "REQ 370", "1",
                                            "SHANWICK TRACK C", "1415"}));
    // This is second to last because NEW3, stored later, added the last line.
    EXPECT_EQ(s.listHistory.lines[s.listHistory.lines.size() - 2], "NEW1 received from SHANWICK TRACK C");
}

TEST_F(HandoffTest, ReceivedRoutePointsAreStoredInCanonicalForm) {
    std::string line = HandoffLine("NEW1");
    // Three other notations for route points: the slash form, full degrees and minutes with
    // hemispheres, and whole degrees with hemispheres.
    line.replace(line.find("5020"), 4, "50/20");
    line.replace(line.find("5030"), 4, "5530N02000W");
    line.replace(line.find("5040"), 4, "50N040W");
    ReceiveHandoff(ctx, line);
    const FlightSlot& f = ctx.flights[*ctx.flights.FindSlotByCallsign("NEW1")];
    // Each point comes back in the stored notation.
    EXPECT_EQ(f.WPT1, "5020");
    EXPECT_EQ(f.WPT2, "5530/20");
    EXPECT_EQ(f.WPT3, "5040");
}

TEST_F(HandoffTest, ReceivedFieldsCannotBreakLaterRecords) {
    struct Case {
        const char* name;
        std::string inbound, notes;
        int16_t storedInbound;
        std::string storedNotes;
    } cases[] = {
        {"inbound", "1", "", 1, ""},
        {"inbound without a number", "X", "", 0, ""},
        {"inbound out of range", "99999999999", "", 0, ""},
        {"record separator in the notes", "0", "A::B", 0, "A B"},
    };
    int n = 0;
    // Inbound is stored as a 16-bit number, so text with no number, or a number too large for it,
    // becomes 0. A "::" in the notes, which separates records in the upload, becomes one blank.
    for (const Case& c : cases) {
        // Each case gets a fresh callsign so none is dropped as a duplicate.
        const std::string callsign = "RCV" + std::to_string(n++);
        ReceiveHandoff(ctx, HandoffLine(callsign, c.inbound, c.notes));
        const std::optional<int> slot = ctx.flights.FindSlotByCallsign(callsign);
        ASSERT_TRUE(slot) << c.name;
        EXPECT_EQ(ctx.flights[*slot].Inbound, c.storedInbound) << c.name;
        EXPECT_EQ(ctx.flights[*slot].Notes, c.storedNotes) << c.name;
    }
}

TEST_F(HandoffTest, FullTableDropsTheHandoff) {
    // With every scanned slot filled there is no free slot, so the received handoff is not stored.
    for (int slot = 0; slot < kScannedSlots; ++slot) ctx.flights[slot].Flightnum = "F" + std::to_string(slot);
    ReceiveHandoff(ctx, HandoffLine("NEW1"));
    EXPECT_FALSE(ctx.flights.FindSlotByCallsign("NEW1"));
}

TEST_F(HandoffTest, BannerAcceptsOnlyAPendingFlight) {
    // NEW1 lands in slot 2, which the test reads directly below.
    ReceiveHandoff(ctx, HandoffLine("NEW1"));
    OpenFlight(ctx, "NEW1");
    EXPECT_EQ(s.lblHandoffData.text, "ACCEPT SHANWICK TRACK C");
    // Accepting a pending flight clears and recolours the banner and switches to the transfers
    // view.
    lblHandoffData_Click(ctx);
    EXPECT_EQ(ctx.flights[2].HandoffState, HandoffState::Accepted);
    EXPECT_EQ(s.lblHandoffData.text, "");
    EXPECT_EQ(s.lblHandoffData.back, Colour::ButtonFace());
    EXPECT_EQ(s.lblHandoffData.fore, Colour::FromRgb(0));
    EXPECT_EQ(ctx.showAfter, ShowAfter::Transfers);

    // A second click on the now accepted flight, and a click on an owned flight, change nothing.
    lblHandoffData_Click(ctx);
    OpenFlight(ctx, "TST123");
    lblHandoffData_Click(ctx);
    EXPECT_EQ(ctx.flights[2].HandoffState, HandoffState::Accepted);
    EXPECT_EQ(ctx.flights[0].HandoffState, HandoffState::Own);
}

}  // namespace
}  // namespace skua
