/*
 * Tests the flight form for a new clearance. New picks the lowest free slot and empties the form,
 * a full table gives a message instead, and cancel returns to the main list. Also covered are the
 * caption-label shortcuts and the per-box clean-up rules applied before anything is stored. Screen
 * controls are set to other values first, so each check shows the handler itself changed them.
 */
#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "ops/clearance_entry.h"
#include "ops/form_fields.h"
#include "ops/form_notice.h"
#include "ops/open_flight.h"

namespace skua {
namespace {

struct NewFlightFormTest : test::ContextFixture {
};

TEST_F(NewFlightFormTest, NewOpensAnEmptyFormOnTheLowestFreeSlot) {
    // Slots 0, 1 and 3 hold callsigns; slot 2 has none and counts as free, though it still holds
    // handoff and position values that New resets.
    for (int slot : {0, 1, 3}) ctx.flights[slot].Flightnum = "F" + std::to_string(slot);
    ctx.flights[2].HandoffState = HandoffState::HandedOff;  // left behind in a free slot
    ctx.flights[2].PosLat = 51;
    // Every box starts as "old" so that emptying it can be seen.
    for (Control* box : {&s.txtFlightnum, &s.txtWPT1, &s.txtWPT1Z, &s.txtFL, &s.txtMach, &s.txtWPT2, &s.txtWPT2Z,
                         &s.txtWPT3, &s.txtOrigDest, &s.txtTrack, &s.txtSELCAL, &s.txtFplan, &s.txtNotes, &s.txtEQPT})
        box->text = "old";
    s.lblWPT2.text = "5030";
    s.chkInbound.value = s.opt1West.value = s.opt1East.value = 1;
    s.txtFlightnum.enabled = false;
    s.cmdPositionReport.visible = true;
    s.Frame2.visible = s.picPlot.visible = s.txtNATS.visible = true;
    s.lblHandoffData.text = "ACCEPT EGGX";

    cmdNew_Click(ctx);

    EXPECT_EQ(ctx.state.EntryMode, EntryMode::New);
    // The sequence label shows the chosen slot, 2.
    EXPECT_EQ(s.lblSequence.text, "2");
    EXPECT_EQ(ctx.flights[2].HandoffState, HandoffState::Own);
    EXPECT_EQ(ctx.flights[2].PosLat, 999.0);
    EXPECT_TRUE(s.Frame1.visible);
    EXPECT_FALSE(s.Frame2.visible || s.picPlot.visible || s.txtNATS.visible || s.cmdPositionReport.visible);
    EXPECT_TRUE(s.txtFlightnum.enabled);
    EXPECT_EQ(s.lblFrame1.text, " NEW / OCEANIC ");
    for (Control* box : {&s.txtFlightnum, &s.txtWPT1, &s.txtWPT1Z, &s.txtFL, &s.txtMach, &s.txtWPT2, &s.txtWPT2Z,
                         &s.txtWPT3, &s.txtOrigDest, &s.txtTrack, &s.txtSELCAL, &s.txtFplan, &s.txtNotes, &s.txtEQPT})
        EXPECT_EQ(box->text, "") << box->name;
    for (Control* label : {&s.lblWPT1, &s.lblWPT1Z, &s.lblFL, &s.lblMach, &s.lblWPT2, &s.lblWPT2Z, &s.lblWPT3})
        EXPECT_EQ(label->text, "^") << label->name;
    EXPECT_EQ(s.chkInbound.value + s.opt1West.value + s.opt1East.value, 0);
    EXPECT_EQ(s.lblHandoffData.text, "");
    EXPECT_EQ(s.focus, "txtFlightnum");
    EXPECT_TRUE(fakes.dialogs.asked.empty());
}

TEST_F(NewFlightFormTest, NewWithAFullTableSaysSoAndOpensNothing) {
    // Every scanned slot is taken. Slot 1000 is empty, yet the table is still reported full, so
    // the search does not reach it, and its PosLat stays 12.
    for (int slot = 0; slot < kScannedSlots; ++slot) ctx.flights[slot].Flightnum = "F" + std::to_string(slot);
    ctx.flights[1000].Flightnum = "";
    ctx.flights[1000].PosLat = 12;
    s.Frame1.visible = false;
    s.lblSequence.text = "17";
    ctx.state.EntryMode = EntryMode::Edit;

    cmdNew_Click(ctx);

    // Exactly one Ok-only dialog with the application title; the form, sequence label and entry
    // mode are left as they were.
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, kFlightTableFull);
    EXPECT_EQ(fakes.dialogs.asked[0].title, kAppTitle);
    EXPECT_EQ(fakes.dialogs.asked[0].buttons, DialogButtons::Ok);
    EXPECT_FALSE(s.Frame1.visible);
    EXPECT_EQ(s.lblSequence.text, "17");
    EXPECT_EQ(ctx.state.EntryMode, EntryMode::Edit);
    EXPECT_EQ(ctx.flights[1000].PosLat, 12);
}

TEST_F(NewFlightFormTest, CancelShowsTheMainListAndKeepsEverything) {
    cmdNew_Click(ctx);
    s.txtFlightnum.text = "TST1";
    s.List1Alpha.visible = s.listTransfers.visible = true;
    // Cancel hides the form and shows the main list, but the typed callsign and the New mode stay,
    // and nothing is stored in slot 0.
    cmdCancelNewFlightPlan_Click(ctx);
    EXPECT_FALSE(s.Frame1.visible);
    EXPECT_TRUE(s.Frame2.visible && s.List1.visible);
    EXPECT_FALSE(s.List1Alpha.visible || s.listTransfers.visible || s.picPlot.visible);
    EXPECT_EQ(s.txtFlightnum.text, "TST1");
    EXPECT_EQ(ctx.state.EntryMode, EntryMode::New);
    EXPECT_FALSE(ctx.flights.IsOccupied(0));
}

TEST_F(NewFlightFormTest, CaptionLabelShortcuts) {
    cmdNew_Click(ctx);
    // On a new form there is no stored point to copy, so the box gets "^".
    lblWPT1_Click(ctx);
    EXPECT_EQ(s.txtWPT1.text, "^");

    FlightSlot& f = ctx.flights[0];
    f.Flightnum = "TST123";
    f.WPT1 = "5020";
    f.WPT2 = "5030";
    f.WPT3 = "5040";
    // With a stored flight open, lblWPT1 copies the stored point. lblWPT1Z moves the route on one
    // place, WPT2 into the first box and WPT3 into the second, and puts focus on the time box.
    OpenFlight(ctx, "TST123");
    lblWPT1_Click(ctx);
    EXPECT_EQ(s.txtWPT1.text, "5020");
    lblWPT1Z_Click(ctx);
    EXPECT_EQ(s.txtWPT1.text, "5030");
    EXPECT_EQ(s.txtWPT2.text, "5040");
    EXPECT_EQ(s.focus, "txtWPT1Z");
}

// Callsigns are upper-cased but not trimmed, and é becomes É. WPT1 is cut to five characters
// before cleaning, so "ab||cdef" becomes "ab||c" and then "AB C". Coordinates take a short form:
// 5530n02000w as 5530/20, 55n020w as 5520, 50/20 as 5020. Each run of separators shown becomes one
// space.
TEST(FormFields, EachBoxHasItsCleanUp) {
    struct Case {
        const char* name;
        std::string (*rule)(std::string_view);
        const char* typed;
        const char* stored;
    } cases[] = {
        {"callsign upper-cased", FormFlightnum, "abc123", "ABC123"},
        {"callsign not trimmed", FormFlightnum, "abc123 ", "ABC123 "},
        {"reporting point cut to 5", FormWPT1, "abcdefg", "ABCDE"},
        {"reporting point Latin-1 letter", FormWPT1, "\u00e9tang", "\u00c9TANG"},
        {"reporting time cut to 5", FormWPT1Z, "123456", "12345"},
        {"next point upper-cased, not cut", FormWPT2, "cymon1", "CYMON1"},
        {"point after as typed", FormWPT3, "abc", "abc"},
        {"reporting point: a coordinate kept whole", FormWPT1, "5530n02000w", "5530/20"},
        {"reporting point: the track message's half degree", FormWPT1, "5530/20", "5530/20"},
        {"reporting point: a typo is no coordinate", FormWPT1, "doty", "DOTY"},
        {"next point canonical", FormWPT2, "55n020w", "5520"},
        {"point after canonical", FormWPT3, "50/20", "5020"},
        {"a separator never reaches the table", FormAsTyped, "a||b::c\td\r\ne", "a b c d e"},
        {"cut first, then cleaned", FormWPT1, "ab||cdef", "AB C"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.typed), c.stored) << c.name;
}

TEST_F(NewFlightFormTest, DescriptiveFieldsFromTheForm) {
    // The origin and destination are cut to nine characters, the equipment loses what follows the
    // slash, and notes keep their case with the line break turned into a space.
    s.txtOrigDest.text = "egllkjfkxyz";
    s.txtEQPT.text = "b744/h";
    s.txtSELCAL.text = "abcd";
    s.txtTrack.text = "a";
    s.txtFplan.text = "dct 5020 5030";
    s.txtNotes.text = "req 370\r\nthen 390";
    s.chkInbound.value = 1;
    // A default slot, so every value checked below comes from the screen.
    FlightSlot f;
    StoreDescriptiveFields(s, f);
    EXPECT_EQ(f.OrigDest, "EGLLKJFKX");
    EXPECT_EQ(f.EQPT, "B744");
    EXPECT_EQ(f.SELCAL, "ABCD");
    EXPECT_EQ(f.Track, "A");
    EXPECT_EQ(f.Fplan, "DCT 5020 5030");
    EXPECT_EQ(f.Notes, "req 370 then 390");
    EXPECT_EQ(f.Inbound, 1);
}

}  // namespace
}  // namespace skua
