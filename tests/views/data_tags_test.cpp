/*
 * Drives the plot's data tags through the handlers a window would call: DataTag_MouseDown selects
 * a tag and reads its flight out to the history list, picPlot_MouseMove drags the selected tag,
 * picPlot_MouseDown turns every tag to the pressed look, DataTag_DblClick opens the flight, and
 * TagAt finds the tag under a point. The selection lives in ctx.state (DragSlot, MouseIsDown, the
 * drag start) and outlasts the button's release, so a later drag on the plot still moves the
 * chosen tag.
 */
#include "views/data_tags.h"

#include <fstream>

#include <gtest/gtest.h>

#include "plot_fixture.h"
#include "views/plot_colours.h"

namespace skua {
namespace {

using test::PlotFixture;

struct DataTagsTest : PlotFixture {
    // Two flights on the plot with their tags placed and captioned.
    DataTagsTest() {
        AddFlight(0, "TST123", 55.0, -30.0);
        AddFlight(1, "TST456", 50.0, -20.0);
        Redraw();
        Redraw();
    }
    size_t HistorySize() const { return s.listHistory.lines.size(); }
};

TEST_F(DataTagsTest, ReadOutLines) {
    struct Case {
        const char* meaning;
        int inbound;
        const char* line;
    };
    const Case cases[] = {
        {"en route: next point and estimate", 0, "ENRT/ TST123 F350 M82 50/30 1434"},
        {"inbound: last point and time", 1, "INBD/ 5020 1200 F350 M82 TST123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        ctx.flights[0].Inbound = static_cast<int16_t>(c.inbound);
        DataTag_MouseDown(ctx, plot, 0, kLeftButton);
        ASSERT_FALSE(s.listHistory.lines.empty());
        EXPECT_EQ(s.listHistory.lines.back(), c.line);
        // The history list's selection follows each new readout to its last line.
        EXPECT_EQ(s.listHistory.current, static_cast<int>(HistorySize()) - 1);
    }
    // Reading out writes nothing to the log.
    EXPECT_EQ(LogText(), "");
}

TEST_F(DataTagsTest, PressingAnotherTagMovesTheSelection) {
    DataTag_MouseDown(ctx, plot, 0, kLeftButton);
    EXPECT_EQ(OnPlot(0).tag.textColour, kSelectedColour);
    EXPECT_TRUE(OnPlot(0).tag.opaque);
    // DragSlot holds the selection; it stays after the button goes up.
    EXPECT_EQ(ctx.state.DragSlot, 0);
    DataTag_MouseUp(ctx);
    EXPECT_FALSE(ctx.state.MouseIsDown);
    Redraw();
    // The symbol takes the selected colour only when the plot is redrawn.
    EXPECT_EQ(plot.picture.SymbolOf(0)->colour, kSelectedColour);

    DataTag_MouseDown(ctx, plot, 1, kLeftButton);
    EXPECT_TRUE(ctx.state.MouseIsDown);
    EXPECT_EQ(ctx.state.DragSlot, 1);
    EXPECT_EQ(OnPlot(0).tag.textColour, kSymbolColour);
    EXPECT_EQ(plot.picture.SymbolOf(0)->colour, kSymbolColour);
    EXPECT_EQ(OnPlot(1).tag.textColour, kSelectedColour);
    EXPECT_TRUE(OnPlot(1).tag.opaque);
    // The drag starts from the tag's corner, not from where the pointer pressed.
    EXPECT_EQ(ctx.state.DragStartX, OnPlot(1).tagCorner.x);
    EXPECT_EQ(ctx.state.DragStartY, OnPlot(1).tagCorner.y);
    // The pressed tag goes behind every other tag.
    EXPECT_EQ(plot.stack.BackToFront()[0], 1);
    EXPECT_EQ(plot.stack.BackToFront()[1], 0);
    // Slots not pressed keep their order: position 999 still holds slot 999.
    EXPECT_EQ(plot.stack.BackToFront()[999], 999);
}

TEST_F(DataTagsTest, AnOverdueFlightStaysMagentaWhilePressedAndAfterAnotherIsPressed) {
    ctx.flights[0].WPT2Z = "1405";  // overdue at 1415
    DataTag_MouseDown(ctx, plot, 0, kLeftButton);
    // The overdue colour wins over the selected one and is kept when the selection moves on.
    EXPECT_EQ(OnPlot(0).tag.textColour, kOverdueColour);
    picPlot_MouseMove(ctx, plot, kLeftButton, {100, 100});
    EXPECT_EQ(plot.picture.SymbolOf(0)->colour, kOverdueColour);

    DataTag_MouseDown(ctx, plot, 1, kLeftButton);
    EXPECT_EQ(OnPlot(0).tag.textColour, kOverdueColour);
    EXPECT_EQ(plot.picture.SymbolOf(0)->colour, kOverdueColour);
    EXPECT_EQ(OnPlot(1).tag.textColour, kSelectedColour);
}

TEST_F(DataTagsTest, OtherButtonsHoldTheTagButNeitherSelectNorReadOut) {
    const size_t before = HistorySize();
    // Any button sets MouseIsDown, but only the left button selects.
    DataTag_MouseDown(ctx, plot, 0, kRightButton);
    EXPECT_TRUE(ctx.state.MouseIsDown);
    EXPECT_EQ(ctx.state.DragSlot, std::nullopt);
    EXPECT_EQ(HistorySize(), before);
    EXPECT_EQ(OnPlot(0).tag.textColour, kSymbolColour);
}

TEST_F(DataTagsTest, DraggingMovesTheSelectedTagWithTheLeaderLineFollowing) {
    const FlightOnPlot& f = OnPlot(1);
    const PlotPoint symbol = f.symbol;
    DataTag_MouseDown(ctx, plot, 1, kLeftButton);
    picPlot_MouseMove(ctx, plot, kLeftButton, {300, 200});
    // The pointer holds the tag (42 x 24) by its middle.
    EXPECT_EQ(f.tagCorner.x, 300 - 21);
    EXPECT_EQ(f.tagCorner.y, 200 - 12);
    EXPECT_EQ(f.tag.left, f.tagCorner.x);
    EXPECT_EQ(f.tag.top, f.tagCorner.y);
    EXPECT_EQ(ctx.state.DragStartX, f.tagCorner.x);
    const FlightSymbol& s = *plot.picture.SymbolOf(1);
    EXPECT_EQ(s.centre, symbol);
    // The leader line runs from the unmoved symbol to the pointer.
    EXPECT_EQ(s.leaderEnd, (PlotPoint{300, 200}));
    EXPECT_EQ(s.colour, kSelectedColour);

    picPlot_MouseMove(ctx, plot, 0, {500, 500});  // button up: nothing moves
    EXPECT_EQ(f.tagCorner.x, 300 - 21);
}

TEST_F(DataTagsTest, DragStartedOnThePlotMovesTheSelectedTagToo) {
    DataTag_MouseDown(ctx, plot, 0, kLeftButton);
    DataTag_MouseUp(ctx);
    picPlot_MouseDown(ctx, plot);
    picPlot_MouseMove(ctx, plot, kLeftButton, {100, 100});
    // The selection from the earlier press is what moves, held by its middle as before.
    EXPECT_EQ(OnPlot(0).tagCorner.x, 100 - 21);
}

TEST_F(DataTagsTest, DraggingWithNothingSelectedDoesNothing) {
    const int tagX = OnPlot(0).tagCorner.x;
    const uint64_t revision = plot.revision;
    picPlot_MouseMove(ctx, plot, kLeftButton, {100, 100});
    EXPECT_EQ(OnPlot(0).tagCorner.x, tagX);
    // An unchanged revision shows the plot was not marked for redrawing.
    EXPECT_EQ(plot.revision, revision);
}

TEST_F(DataTagsTest, DraggingTheSelectionOfADeletedFlightLeavesItsSlotFresh) {
    DataTag_MouseDown(ctx, plot, 1, kLeftButton);
    ctx.flights.ClearSlot(1);
    picPlot_MouseMove(ctx, plot, kLeftButton, {100, 100});
    // The cleared slot's tag goes back to the unplaced corner of -1 and a left of 9999.
    EXPECT_EQ(OnPlot(1).tagCorner.x, -1);
    EXPECT_EQ(OnPlot(1).tag.left, 9999);

    AddFlight(1, "TST789", 50.0, -20.0);
    Redraw();
    // A new flight in that slot then gets its tag placed at its symbol afresh.
    EXPECT_EQ(OnPlot(1).tagCorner.x, OnPlot(1).symbol.x);
}

TEST_F(DataTagsTest, PressingThePlotTurnsEveryTagCyanAndTransparent) {
    DataTag_MouseDown(ctx, plot, 0, kLeftButton);
    DataTag_MouseUp(ctx);
    picPlot_MouseDown(ctx, plot);
    // Slot 500 holds no flight, yet its tag changes too: the press reaches every tag.
    for (int slot : {0, 1, 500}) {
        EXPECT_EQ(OnPlot(slot).tag.textColour, kPlotPressedColour);
        EXPECT_FALSE(OnPlot(slot).tag.opaque);
    }
    // The press on the plot keeps the selection and reports no button down.
    EXPECT_EQ(ctx.state.DragSlot, 0);
    EXPECT_FALSE(ctx.state.MouseIsDown);

    Redraw();
    // The next redraw gives back the selected and unselected colours.
    EXPECT_EQ(OnPlot(0).tag.textColour, kSelectedColour);
    EXPECT_EQ(OnPlot(1).tag.textColour, kSymbolColour);
}

TEST_F(DataTagsTest, DoubleClickHidesThePlotAndOpensTheFlight) {
    s.picPlot.visible = true;
    std::vector<std::string> opened;
    // The callback gets the callsign of the slot double-clicked.
    DataTag_DblClick(ctx, 1, [&](const std::string& callsign) { opened.push_back(callsign); });
    EXPECT_FALSE(s.picPlot.visible);
    EXPECT_EQ(opened, std::vector<std::string>{"TST456"});
}

TEST_F(DataTagsTest, HitTestFindsTheFrontmostVisibleTag) {
    // Put both tags at the same place: slot 1 lies in front of slot 0 at first.
    for (int slot : {0, 1}) {
        OnPlot(slot).tag.left = 100;
        OnPlot(slot).tag.top = 100;
    }
    auto& measure = fakes.measure;
    // A 42 by 24 tag at (100,100) covers x 100 to 141 and y 100 to 123; one pixel past either edge
    // misses.
    EXPECT_EQ(TagAt(plot, ctx.flights, measure, {100, 100}), 1);
    EXPECT_EQ(TagAt(plot, ctx.flights, measure, {141, 123}), 1);
    EXPECT_EQ(TagAt(plot, ctx.flights, measure, {142, 100}), std::nullopt);
    EXPECT_EQ(TagAt(plot, ctx.flights, measure, {100, 124}), std::nullopt);

    // Sending slot 1 to the back leaves slot 0 in front; a hidden tag is passed over for the one
    // behind it.
    plot.stack.SendToBack(1);
    EXPECT_EQ(TagAt(plot, ctx.flights, measure, {110, 110}), 0);
    OnPlot(0).tag.visible = false;
    EXPECT_EQ(TagAt(plot, ctx.flights, measure, {110, 110}), 1);
}

}  // namespace
}  // namespace skua
