// The plot on screen, driven with the mouse as the controller does: press a tag, drag it,
// release, double-click it.
#include <QImage>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include "../support/sample_traffic.h"
#include "../support/window_harness.h"
#include "views/plot_colours.h"

namespace skua {
namespace {

using test::WindowHarness;

struct PlotCanvasTest : ::testing::Test {
    WindowHarness h;
    ScreenModel& s = h.screen();
    QWidget* plot = h.Find("picPlot");

    void SetUp() override {
        test::PutSampleTraffic(h.window.workstation().flights(), 2);
        QTest::mouseClick(h.Find<QPushButton>("cmdMap"), Qt::LeftButton);
        QTest::mouseClick(h.Find<QPushButton>("cmdMap"), Qt::LeftButton);  // the tags now know their size
        ASSERT_TRUE(plot->isVisible());
    }
    const FlightSlot& Flight(int slot) { return h.window.workstation().flights()[slot]; }
    // The slot's place and tag as the last redraw or drag left them.
    const FlightOnPlot& OnPlot(int slot) { return h.window.workstation().plot().flights.Last(slot); }
    // The middle of the slot's tag as the plot paints it.
    QPoint TagMiddle(int slot) {
        const FlightSymbol* symbol = h.window.workstation().plot().picture.SymbolOf(slot);
        return {symbol->leaderEnd.x, symbol->leaderEnd.y};
    }
    // How many pixels of a colour's hue the plot shows in a rectangle (text is smoothed, so
    // its pixels are the colour at any brightness): each full channel of the colour bright,
    // each empty one dark.
    int PixelsOf(uint32_t rgb, const QRect& area) {
        const QImage image = plot->grab().toImage();
        auto sameHue = [rgb](QRgb pixel) {
            for (int shift : {16, 8, 0}) {
                const int want = (rgb >> shift) & 0xFF, have = (pixel >> shift) & 0xFF;
                if (want == 0xFF ? have < 100 : have > 60) return false;
            }
            return true;
        };
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.valid(x, y) && sameHue(image.pixel(x, y))) ++count;
        return count;
    }
    // The lower half of a tag, clear of its symbol and leader line (which ends in its middle).
    QRect TagArea(int slot) {
        const DataTag& tag = OnPlot(slot).tag;
        const QPoint middle = TagMiddle(slot);
        return QRect(QPoint(tag.left, middle.y() + 3), QPoint(2 * middle.x() - tag.left, 2 * middle.y() - tag.top));
    }
};

TEST_F(PlotCanvasTest, PressDragReleaseAndDoubleClickATag) {
    EXPECT_GT(PixelsOf(kSymbolColour, TagArea(1)), 10);
    EXPECT_EQ(PixelsOf(kSelectedColour, TagArea(1)), 0);

    const QPoint pressed = TagMiddle(1);
    QTest::mousePress(plot, Qt::LeftButton, {}, pressed);
    EXPECT_EQ(h.window.workstation().state().DragSlot, 1);
    EXPECT_TRUE(h.window.workstation().state().MouseIsDown);
    EXPECT_EQ(WindowHarness::Rows(h.Find<QListView>("listHistory")).last(),
              QString::fromStdString("ENRT/ " + Flight(1).Flightnum + " F" + Flight(1).FL + " M" + Flight(1).Mach + "  "));
    EXPECT_GT(PixelsOf(kSelectedColour, TagArea(1)), 10);

    const QPoint dropped = pressed + QPoint(60, 40);
    const int tagX = OnPlot(1).tagCorner.x, tagY = OnPlot(1).tagCorner.y;
    QTest::mouseMove(plot, dropped);
    EXPECT_EQ(OnPlot(1).tagCorner.x, tagX + 60);
    EXPECT_EQ(OnPlot(1).tagCorner.y, tagY + 40);
    EXPECT_EQ(TagMiddle(1), dropped);
    EXPECT_GT(PixelsOf(kSelectedColour, TagArea(1)), 10);

    QTest::mouseRelease(plot, Qt::LeftButton, {}, dropped);
    EXPECT_FALSE(h.window.workstation().state().MouseIsDown);

    QTest::mouseDClick(plot, Qt::LeftButton, {}, dropped);
    EXPECT_FALSE(plot->isVisible());
    EXPECT_TRUE(h.Find("Frame1")->isVisible());
    EXPECT_EQ(s.txtFlightnum.text, Flight(1).Flightnum);
}

TEST_F(PlotCanvasTest, PressOnThePlotTurnsTheTagsCyanUntilTheNextRedraw) {
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(3, plot->height() - 3));
    EXPECT_GT(PixelsOf(kPlotPressedColour, TagArea(0)), 10);
    EXPECT_EQ(PixelsOf(kSymbolColour, TagArea(0)), 0);
    QTest::mouseClick(h.Find<QPushButton>("cmdMap"), Qt::LeftButton);
    EXPECT_GT(PixelsOf(kSymbolColour, TagArea(0)), 10);
}

TEST_F(PlotCanvasTest, AnOverdueFlightTurnsMagentaUntilItReports) {
    // 1415 Zulu: flight 0 is 10 minutes past its estimate, flight 1 is not yet due.
    for (int slot : {0, 1}) h.window.workstation().flights()[slot].WPT2 = "5030";
    h.window.workstation().flights()[0].WPT2Z = "1405";
    h.window.workstation().flights()[1].WPT2Z = "1430";
    QTest::mouseClick(h.Find<QPushButton>("cmdMap"), Qt::LeftButton);
    EXPECT_GT(PixelsOf(kOverdueColour, TagArea(0)), 10);
    EXPECT_EQ(PixelsOf(kOverdueColour, TagArea(1)), 0);

    h.window.workstation().flights()[0].WPT2Z = "1450";  // reported, with a new estimate
    QTest::mouseClick(h.Find<QPushButton>("cmdMap"), Qt::LeftButton);
    EXPECT_EQ(PixelsOf(kOverdueColour, TagArea(0)), 0);
    EXPECT_GT(PixelsOf(kSymbolColour, TagArea(0)), 10);
}

}  // namespace
}  // namespace skua
