/*
 * Tests the callsign search and beta report actions of the network form. EquipmentFromPlan and
 * LevelFromAltitude normalise two fields of a search reply. cmdCallsignQuery_Click asks for
 * confirmation and then starts a download. adlSearch_Finished splits the "::"-separated reply into
 * the flight plan boxes, and fills the oceanic route boxes only for a new flight. The beta report
 * sends the panel text with the access token and clears it only when the host accepts it. The
 * NetFixture supplies the form s, the context ctx, the download control adl, and fake dialogs,
 * downloads and clock.
 */
#include "net/callsign_search.h"

#include <gtest/gtest.h>

#include "net/beta_report.h"
#include "core/url_text.h"
#include "net_fixture.h"

namespace skua {
namespace {

// Per the cases, one leading one-letter prefix is dropped and anything from the next slash on is
// cut. So H/B744/L and B744/L/X both give B744, T/H/B744/L gives H, and /L gives nothing. A
// five-part field comes back unchanged.
TEST(EquipmentFromPlan, TakesTheTypeOutOfItsPrefixAndSuffixes) {
    struct Case {
        const char* field;
        const char* type;
    } cases[] = {
        {"B744/L", "B744"},   {"H/B744/L", "B744"}, {"B744/L/X", "B744"}, {"T/H/B744/L", "H"},
        {"B744", "B744"},     {"A/B/C/D/E", "A/B/C/D/E"}, {"", ""},      {"/L", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EquipmentFromPlan(c.field), c.type) << c.field;
}

// Feet are divided by 100 and printed without trailing zeros, so 35050 gives 350.5. Surrounding
// spaces are ignored, and text that is not a plain number gives 0.
TEST(LevelFromAltitude, FeetToHundreds) {
    struct Case {
        const char* field;
        const char* level;
    } cases[] = {{"35000", "350"}, {"FL350", "0"}, {"35050", "350.5"}, {" 9000 ", "90"}, {"", "0"}};
    for (const Case& c : cases) EXPECT_EQ(LevelFromAltitude(c.field), c.level) << c.field;
}

// Adds a resolver that reports unknown waypoints to the fixture's history and clock, plus an
// oceanic area. Finished hands a reply to the search handler together with them.
struct SearchTest : test::NetFixture {
    WaypointResolver fixes{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};
    OceanicArea area;

    void Finished(const AsyncProperty& reply) { adlSearch_Finished(ctx, reply, fixes, area); }
};

// With no callsign, the click only shows how to search. With one, it asks OK or Cancel and shows
// the text as typed, and Cancel starts nothing. On OK the callsign is upper-cased and URL-encoded,
// with space as %20 and & as %26, so it cannot split the query.
TEST_F(SearchTest, AsksBeforeSearchingTheCallsignInCapitals) {
    cmdCallsignQuery_Click(ctx, adl);
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text,
              "To search for an aircraft, enter the callsign in the FLIGHT NUM field, then click on Search");

    s.txtFlightnum.text = "baw 1&x";
    fakes.dialogs.answers = {DialogAnswer::Cancel};
    cmdCallsignQuery_Click(ctx, adl);
    EXPECT_EQ(fakes.dialogs.asked[1].text, "Search for baw 1&x on VATSIM?");
    EXPECT_EQ(fakes.dialogs.asked[1].buttons, DialogButtons::OkCancel);
    EXPECT_TRUE(fakes.downloads.started.empty());

    fakes.dialogs.answers = {DialogAnswer::Ok};
    cmdCallsignQuery_Click(ctx, adl);
    ASSERT_EQ(fakes.downloads.started.size(), 1u);
    EXPECT_EQ(fakes.downloads.started[0], "http://127.0.0.1:8088/Corvel/cgi-php/search.php?callsign=BAW%201%26X");
}

// Per this reply, the fourth field is the equipment, the sixth the altitude, the seventh origin
// and destination, the eighth remarks, the ninth the route and the tenth the location. Equipment
// and altitude pass through the helpers above. The location box trims leading spaces, keeps
// trailing ones and turns the line break into CRLF.
TEST_F(SearchTest, FoundFlightPlanFillsTheForm) {
    s.txtFL.text = "old";
    Finished(Reply("BAW1::51.5::-0.4::H/B744/L::480::35000::EGLLKJFK::RMK/TCAS::DCT CPT UL9::"
                                  "  50 nm west of SHANNON  \n"));
    EXPECT_EQ(s.txtFplan.text, "DCT CPT UL9");
    EXPECT_EQ(s.txtOrigDest.text, "EGLLKJFK");
    EXPECT_EQ(s.txtEQPT.text, "B744");
    EXPECT_EQ(s.txtNotes.text, "RMK/TCAS");
    EXPECT_EQ(s.txtFL.text, "350");
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Located in 50 nm west of SHANNON  \r\n");
    EXPECT_EQ(fakes.dialogs.asked[0].title, kAppTitle);
}

// In edit mode the route boxes stay as they were. For a new flight, the route's oceanic fixes fill
// them in order, with 53N020W written as 5320, and the Mach box takes 85 from M085.
TEST_F(SearchTest, ForANewFlightTheRouteFillsTheOceanicBoxes) {
    const std::string reply = "BAW12::51.5::-0.4::B77W/H::480::37000::EGLLKJFK::RMK/TCAS::"
                              "N0490F350 BEXET DCT MALOT/M085F370 DCT 53N020W 53N030W 52N040W 51N050W DCT TUDEP::\n";
    s.txtFlightnum.text = "BAW12";
    ctx.state.EntryMode = EntryMode::Edit;  // a flight opened for a report keeps its route boxes
    Finished(Reply(reply));
    EXPECT_EQ(s.txtWPT1.text, "");

    ctx.state.EntryMode = EntryMode::New;
    Finished(Reply(reply));
    EXPECT_EQ((std::vector<std::string>{s.txtWPT1.text, s.txtWPT2.text, s.txtWPT3.text, s.txtMach.text}),
              (std::vector<std::string>{"MALOT", "5320", "5330", "85"}));
    EXPECT_EQ(s.opt1West.value, 1);
}

// A reply needs ten fields to be used. Nine fields, or binary bytes, add one "not found" line with
// the callsign in capitals. A tenth field holding only a line break, or a failed request, shows
// nothing.
TEST_F(SearchTest, RepliesThatFindNothingOrFailLeaveTheForm) {
    struct Case {
        const char* name;
        AsyncProperty reply;
        size_t boxes;      // "Located in" boxes
        bool notFoundLine;
    } cases[] = {
        {"nine fields", Reply("a::b::c::d::e::f::g::h::i"), 0, true},
        {"ten fields, the last only a line break", Reply("a::b::c::B744::e::f::g::h::i::\n"), 0, false},
        {"failed request", Failure("Connection refused"), 0, false},
        {"binary bytes", Reply(std::string("\x00\xFF::\x01", 5)), 0, true},
    };
    for (const Case& c : cases) {
        s.txtFlightnum.text = "tst1";
        s.listHistory.Clear();
        fakes.dialogs.asked.clear();
        Finished(c.reply);
        EXPECT_EQ(fakes.dialogs.asked.size(), c.boxes) << c.name;
        EXPECT_EQ(s.listHistory.lines.size(), c.notFoundLine ? 1u : 0u) << c.name;
        if (c.notFoundLine) {
            EXPECT_EQ(s.listHistory.lines[0], "MESG/ TST1 not found on VATSIM") << c.name;
        }
    }
}

// A double-click on the cross opens the entry frame in New mode and searches at once without
// asking. The result goes to the history as a MESG line instead of a box. A search started from
// the button still shows the box.
TEST_F(SearchTest, AnOrangeCrossOpensANewFlightAndSearchesAtOnceSayingWhereThePilotIsInTheHistory) {
    s.picPlot.visible = true;
    NoClearanceCross_DblClick(ctx, adl, "DLH400");
    EXPECT_TRUE(s.Frame1.visible);
    EXPECT_FALSE(s.picPlot.visible);
    EXPECT_EQ(ctx.state.EntryMode, EntryMode::New);
    EXPECT_EQ(s.txtFlightnum.text, "DLH400");
    EXPECT_TRUE(fakes.dialogs.asked.empty()) << "no question";
    ASSERT_EQ(fakes.downloads.started.size(), 1u);
    EXPECT_EQ(fakes.downloads.started[0], "http://127.0.0.1:8088/Corvel/cgi-php/search.php?callsign=DLH400");

    Finished(Reply("DLH400::50.1::-55.2::A359/L::480::37000::EDDFKJFK::RMK/TCAS::"
                   "N0490F370 51N050W 52N040W 53N030W 53N020W DCT MALOT::  250 nm west of GANDER  \n"));
    EXPECT_EQ(s.txtWPT1.text, "5150") << "the new flight's route filled";
    EXPECT_TRUE(fakes.dialogs.asked.empty()) << "no box";
    EXPECT_EQ(s.listHistory.CurrentText(), "MESG/ DLH400 Located in 250 nm west of GANDER");
    EXPECT_EQ(s.txtEQPT.text, "A359");

    // A search the controller starts asks, and shows the place in a box, as ever.
    fakes.dialogs.answers = {DialogAnswer::Ok};
    cmdCallsignQuery_Click(ctx, adl);
    Finished(Reply("DLH400::50.1::-55.2::A359/L::480::37000::EDDFKJFK::RMK/TCAS::DCT::GANDER\n"));
    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[1].text, "Located in GANDER\r\n");
}

TEST_F(SearchTest, HugeFieldsAreCutForTheForm) {
    // A route field of 1<<20 characters reaches the box cut to 4096 + 4 characters.
    Finished(Reply("a::b::c::d::e::f::g::h::" + std::string(1 << 20, 'R') + "::\n"));
    EXPECT_EQ(s.txtFplan.text.size(), 4096u + 4);
}

struct BetaReportTest : test::NetFixture {};

// Sending hides the panel, thanks the user at once, and puts the report and the token in the
// query. QueryValue decodes them, showing a fixed prefix on the report and that the & and line
// breaks survive encoding. The text stays after a failed request or an ERROR reply and is cleared
// only on RXOK.
TEST_F(BetaReportTest, SendsTheReportEncodedAndKeepsItUntilTheHostTakesIt) {
    mnuSkuasBeta_Click(ctx);
    EXPECT_TRUE(s.frameBetaTesters.visible);
    s.txtBetaReport.text = "Tags overlap & flicker\r\nat 100%";
    ctx.state.AccessToken = "tok1";
    cmdBetaReportSend_Click(ctx, adl);
    EXPECT_FALSE(s.frameBetaTesters.visible);
    ASSERT_EQ(fakes.downloads.started.size(), 1u);
    const std::string& url = fakes.downloads.started[0];
    EXPECT_EQ(url.rfind("http://127.0.0.1:8088/Corvel/cgi-php/betareport.php?report=", 0), 0u);
    EXPECT_EQ(QueryValue(url, "report"), "1.1.309 Tags overlap & flicker\r\nat 100%");
    EXPECT_EQ(QueryValue(url, "auth"), "tok1");
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].title, "Thank You!");
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Beta report was submitted");

    struct Case {
        const char* name;
        AsyncProperty reply;
        bool kept;
    } cases[] = {
        {"failed request", Failure("Connection refused"), true},
        {"refused by the host", Reply("ERROR||Not signed on||\n"), true},
        {"taken", Reply("RXOK||\n"), false},
    };
    for (const Case& c : cases) {
        adlBetaReport_Finished(ctx, c.reply);
        EXPECT_EQ(s.txtBetaReport.text.empty(), !c.kept) << c.name;
    }
}

// Cancel only hides the panel, so the draft is there when it opens again.
TEST_F(BetaReportTest, CancelHidesThePanelAndKeepsTheText) {
    mnuSkuasBeta_Click(ctx);
    s.txtBetaReport.text = "draft";
    cmdBetaReportCancel_Click(ctx);
    EXPECT_FALSE(s.frameBetaTesters.visible);
    EXPECT_EQ(s.txtBetaReport.text, "draft");
}

}  // namespace
}  // namespace skua
