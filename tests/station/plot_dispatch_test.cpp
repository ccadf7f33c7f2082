// The workstation draws the plot for "FDD" and on the clock tick, and routes the mouse on
// the plot to the data tag under the pointer or to the plot itself.
#include <fstream>

#include "../support/file_contents.h"
#include "../support/sample_flight.h"
#include "../support/workstation_fixture.h"
#include "views/data_tags.h"
#include "views/plot_colours.h"
#include "views/plot_view.h"

namespace skua {
namespace {

// Each test starts with a 1400 x 900 window, arranged. It has two flights at 50N: TST123 at 25W in
// slot 0 and TST456 at 24W in slot 1, so they lie one degree of longitude apart.
struct PlotDispatchTest : test::WorkstationFixture {
    void SetUp() override {
        ws.Form_Load();
        s.Form1.rect = {0, 0, 1400, 900};
        ws.ArrangeScreen();
        for (int slot : {0, 1}) {
            ws.flights().ClearSlot(slot);
            FlightSlot& f = test::PutSampleFlight(ws.flights(), slot, slot == 0 ? "TST123" : "TST456");
            f.PosLat = 50.0;
            f.PosLon = -25.0 + slot;
        }
        ws.Click("cmdMap");
        ws.Click("cmdMap");  // the tags now have their text
    }
    // TST123 / 350<M82 / B744 EGLLKJFK is 78 x 36 with the fake measure.
    PlotPoint TagMiddle(int slot) {
        // Adds half of the tag's 78 x 36 size to its top-left corner.
        const PlotPoint corner = ws.plot().flights.Last(slot).tagCorner;
        return {corner.x + 39, corner.y + 18};
    }
};

TEST_F(PlotDispatchTest, FddAndTheClockDrawThePlotAtItsArrangedSize) {
    EXPECT_TRUE(s.picPlot.visible);
    ASSERT_GT(s.picPlot.rect.width, 0);
    ASSERT_EQ(ws.plot().picture.symbols.size(), 2u);
    // The symbol sits where a projection of the plot's current size puts 50N 25W.
    EXPECT_EQ(ws.plot().picture.symbols[0].centre,
              PlotProjection(s.picPlot.rect.width, s.picPlot.rect.height).Project(50.0, -25.0));

    const uint64_t revision = ws.plot().revision;
    // The tick at second 7 leaves the revision alone and the tick at second 12 raises it. This
    // matches the seconds at which RunPeriodicWork draws the plot in tick_schedule_test.
    fakes.clock.local.second = 7;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.plot().revision, revision);
    fakes.clock.local.second = 12;
    ws.Timer1_Timer();
    EXPECT_GT(ws.plot().revision, revision);
}

TEST_F(PlotDispatchTest, WiderWindowRedrawsTheFlightsAtOnceForTheNewScale) {
    const FlightOnPlot& f = ws.plot().flights.Last(0);
    const int oldWidth = s.picPlot.rect.width;
    const int tagOffset = f.tagCorner.x - f.symbol.x;
    s.Form1.rect.width += 300;
    ws.ArrangeScreen();
    EXPECT_EQ(s.picPlot.rect.width, oldWidth + 300);
    EXPECT_EQ(ws.plot().picture.symbols[0].centre,
              PlotProjection(s.picPlot.rect.width, s.picPlot.rect.height).Project(50.0, -25.0));
    EXPECT_EQ(f.tagCorner.x - f.symbol.x, tagOffset);
}

TEST_F(PlotDispatchTest, PressOnATagSelectsItAndHoldsTheRedraw) {
    ws.PlotMouseDown(kLeftButton, TagMiddle(1));
    EXPECT_EQ(ws.state().DragSlot, 1);
    EXPECT_TRUE(ws.state().MouseIsDown);
    EXPECT_EQ(s.listHistory.lines.back(), "ENRT/ TST456 F350 M82 5030 1319");

    const uint64_t revision = ws.plot().revision;
    // Second 12 would normally redraw, but with a tag held the revision stays the same.
    fakes.clock.local.second = 12;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.plot().revision, revision);

    ws.PlotMouseMove(kLeftButton, {100, 100});
    // The tag was grabbed 39 pixels right of its corner, so with the pointer at x 100 the corner
    // goes to 61.
    EXPECT_EQ(ws.plot().flights.Last(1).tagCorner.x, 100 - 39);
    ws.PlotMouseUp({100, 100});
    EXPECT_FALSE(ws.state().MouseIsDown);
}

TEST_F(PlotDispatchTest, PressOnThePlotTurnsTheTagsCyan) {
    // A point clear of both tags: nothing is held and no slot is dragged.
    ws.PlotMouseDown(kLeftButton, {5, 600});
    EXPECT_FALSE(ws.state().MouseIsDown);
    EXPECT_EQ(ws.state().DragSlot, std::nullopt);
    EXPECT_EQ(ws.plot().flights.Last(0).tag.textColour, kPlotPressedColour);
}

TEST_F(PlotDispatchTest, DoubleClickOnATagOpensTheFlight) {
    ws.PlotMouseDown(kLeftButton, TagMiddle(0));
    ws.PlotMouseUp(TagMiddle(0));
    ws.PlotDblClick(TagMiddle(0));
    EXPECT_FALSE(s.picPlot.visible);
    EXPECT_TRUE(s.Frame1.visible);
    EXPECT_EQ(ws.state().EntryMode, EntryMode::Edit);
    EXPECT_EQ(s.txtFlightnum.text, "TST123");
}

TEST_F(PlotDispatchTest, DoubleClickOnThePlotOpensNothing) {
    ws.PlotDblClick({5, 600});
    EXPECT_TRUE(s.picPlot.visible);
    EXPECT_FALSE(s.Frame1.visible);
}

TEST_F(PlotDispatchTest, ZoomAndPanMoveFlightsAndTagsWithTheChartAndTheViewIsKeptInSkuaIni) {
    std::ofstream(folder.path() / "skua.ini") << "; my settings\n[alerts]\noverdueMinutes=5\n";
    const FlightOnPlot& f = ws.plot().flights.Last(0);
    const PlotPoint tagOffset{f.tagCorner.x - f.symbol.x, f.tagCorner.y - f.symbol.y};
    const PlotPoint cursor = f.symbol;
    const int apart = ws.plot().picture.symbols[1].centre.x - cursor.x;

    // Three zoom steps about the cursor at flight 0's symbol. That flight stays within a pixel of
    // where it was, and the flight a degree east ends up 1.25 cubed, about 1.95 times, as far
    // away, so each step scales by 1.25.
    ws.ZoomPlot(3, cursor);
    const PlotPoint zoomed = ws.plot().picture.symbols[0].centre;
    EXPECT_NEAR(zoomed.x, cursor.x, 1) << "the flight under the cursor stays there";
    EXPECT_NEAR(zoomed.y, cursor.y, 1);
    EXPECT_NEAR(ws.plot().picture.symbols[1].centre.x - cursor.x, apart * 1.25 * 1.25 * 1.25, 1.0)
        << "the flight a degree east is three steps further away";
    EXPECT_EQ((PlotPoint{f.tagCorner.x - f.symbol.x, f.tagCorner.y - f.symbol.y}), tagOffset)
        << "tags keep their offset in screen pixels";
    ws.PanPlot(40, -30);
    EXPECT_EQ(ws.plot().picture.symbols[0].centre, (PlotPoint{zoomed.x + 40, zoomed.y - 30}));

    const PlotView view = ws.plot().view;
    // Second 7 draws nothing, yet the tick still writes the view. skua.ini keeps its lines and
    // gains a blank line and a [plot] section holding the ViewSetting text.
    fakes.clock.local.second = 7;
    ws.Timer1_Timer();
    EXPECT_EQ(test::FileContents(folder.path() / "skua.ini"),
              "; my settings\n[alerts]\noverdueMinutes=5\n\n[plot]\nview=" + ViewSetting(view) + "\n");

    // The next start-up shows the same view.
    test::FakePorts otherFakes;
    // A second Workstation on the same folder, given the saved setting before Form_Load, must show
    // the same view.
    Workstation next(otherFakes.ports(), folder.path());
    next.context().settings.plotView = ViewSetting(view);
    next.Form_Load();
    EXPECT_EQ(ViewSetting(next.plot().view), ViewSetting(view));

    ws.Click("mnuNATSWholeChart");
    // Whole chart returns to the default PlotView, and the symbol goes back to the plain
    // projection of the flight's current position.
    EXPECT_EQ(ws.plot().view, PlotView{});
    const FlightSlot& moved = ws.flights()[0];  // the tick has moved it on
    EXPECT_EQ(ws.plot().picture.symbols[0].centre,
              PlotProjection(s.picPlot.rect.width, s.picPlot.rect.height).Project(moved.PosLat, moved.PosLon));
}

TEST_F(PlotDispatchTest, RightDragMeasuresBetweenTwoFlightsAsTheyMoveUntilEscape) {
    const PlotPoint a = ws.plot().flights.Last(0).symbol, b = ws.plot().flights.Last(1).symbol;
    // The right button holds the mouse but, unlike a left press on the plot, leaves the tags'
    // colour as it was.
    ws.PlotMouseDown(kRightButton, a);
    EXPECT_TRUE(ws.state().MouseIsDown) << "held only while the button is down";
    EXPECT_NE(ws.plot().flights.Last(0).tag.textColour, kPlotPressedColour) << "no longer turns the tags cyan";
    ws.PlotMouseMove(kRightButton, {a.x, a.y + 100});
    ASSERT_TRUE(ws.plot().picture.rangeLine);
    EXPECT_EQ(ws.plot().picture.rangeLine->to, (PlotPoint{a.x, a.y + 100}));
    ws.PlotMouseMove(kRightButton, b);
    ws.PlotMouseUp(b, kRightButton);
    EXPECT_FALSE(ws.state().MouseIsDown);
    // A degree of longitude apart at 50N, at Mach .82 at FL350 (470 kt).
    ASSERT_TRUE(ws.plot().picture.rangeLine);
    // A degree of longitude at 50N is 60 × cos 50°, about 38.6 NM, shown as 39NM. Covering 38.6 NM
    // at 470 kt takes about 4.9 minutes, shown as 5MIN.
    EXPECT_EQ(ws.plot().picture.rangeLine->text, "090\xC2\xB0 39NM 5MIN");

    // Both flights move on; the line follows them at the next redraw, which is not held.
    ws.flights()[1].PosLon = -23.0;
    ws.flights()[0].PosLat = 51.0;
    ws.Click("cmdMap");
    const RangeLine& line = *ws.plot().picture.rangeLine;
    // The line's ends follow the flights' new symbols, and its bearing is worked out again.
    EXPECT_EQ(line.from, ws.plot().flights.Last(0).symbol);
    EXPECT_EQ(line.to, ws.plot().flights.Last(1).symbol);
    EXPECT_EQ(line.text.substr(0, 4), "127\xC2") << line.text;

    // Escape takes the line away and nothing else; the next Escape works as ever.
    ws.Click("cmdNew");
    ASSERT_TRUE(s.Frame1.visible);
    // Form_KeyPress returns true both times; the first Escape takes away only the range line.
    EXPECT_TRUE(ws.Form_KeyPress(Key::Escape, "txtFlightnum"));
    EXPECT_FALSE(ws.plot().picture.rangeLine);
    EXPECT_TRUE(s.Frame1.visible) << "the form stays";
    EXPECT_TRUE(ws.Form_KeyPress(Key::Escape, "txtFlightnum"));
    EXPECT_FALSE(s.Frame1.visible);
}

TEST_F(PlotDispatchTest, RightClickWithoutADragRemovesTheLine) {
    ws.PlotMouseDown(kRightButton, {100, 100});
    ws.PlotMouseMove(kRightButton, {300, 200});
    ws.PlotMouseUp({300, 200}, kRightButton);
    ASSERT_TRUE(ws.plot().picture.rangeLine);
    // Started on no flight, the line keeps that chart point as its start.
    EXPECT_EQ(ws.plot().picture.rangeLine->from, (PlotPoint{100, 100})) << "a point of the chart stays put";
    ws.PlotMouseDown(kRightButton, {500, 500});
    // A 1-pixel move counts as a click without a drag, and it takes the line away.
    ws.PlotMouseUp({501, 500}, kRightButton);
    EXPECT_FALSE(ws.plot().picture.rangeLine);
    EXPECT_FALSE(ws.state().MouseIsDown);
}

}  // namespace
}  // namespace skua
