// The workstation draws the plot for "FDD" and on the clock tick, and routes the mouse on
// the plot to the data tag under the pointer or to the plot itself.
#include "../support/sample_flight.h"
#include "../support/workstation_fixture.h"
#include "views/data_tags.h"
#include "views/plot_colours.h"

namespace skua {
namespace {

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
        const PlotPoint corner = ws.plot().flights.Last(slot).tagCorner;
        return {corner.x + 39, corner.y + 18};
    }
};

TEST_F(PlotDispatchTest, FddAndTheClockDrawThePlotAtItsArrangedSize) {
    EXPECT_TRUE(s.picPlot.visible);
    ASSERT_GT(s.picPlot.rect.width, 0);
    ASSERT_EQ(ws.plot().picture.symbols.size(), 2u);
    EXPECT_EQ(ws.plot().picture.symbols[0].centre,
              PlotProjection(s.picPlot.rect.width, s.picPlot.rect.height).Project(50.0, -25.0));

    const uint64_t revision = ws.plot().revision;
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
    fakes.clock.local.second = 12;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.plot().revision, revision);

    ws.PlotMouseMove(kLeftButton, {100, 100});
    EXPECT_EQ(ws.plot().flights.Last(1).tagCorner.x, 100 - 39);
    ws.PlotMouseUp({100, 100});
    EXPECT_FALSE(ws.state().MouseIsDown);
}

TEST_F(PlotDispatchTest, PressOnThePlotTurnsTheTagsCyan) {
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

}  // namespace
}  // namespace skua
