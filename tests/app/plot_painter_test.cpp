// The painter keeps each tag's text laid out between frames, sharing lines between tags:
// after a tag's text, colour or background changes it must paint what a painter that
// never painted before paints.
#include "app/plot_painter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "app/chart_painter.h"
#include "app/qt_text_measure.h"
#include "app/terminal_font.h"
#include "../support/gui_app.h"

namespace skua {
namespace {

struct PlotPainterTest : ::testing::Test {
    // Declared first so the GUI application exists before the fonts below are made.
    QApplication& app = test::GuiApp();  // fonts need the running application
    app::QtTextMeasure measure;
    FlightStore flights;
    PlotModel plot;
    // This painter keeps each tag's laid-out lines between Paint calls; PaintedAfresh builds one
    // with no such store, so equal images show that a change reached the stored layout.
    app::PlotPainter painter{measure, app::TagFont(), app::TerminalFont(8.25), app::TerminalFont(7)};

    PlotPainterTest() {
        // Slot 1's second line, "370<M84", is the line the second change gives slot 0, so the two
        // tags then share it.
        Show(0, "BAW1\r\n350<M82\r\nB744 EGLLKJFK", 20);
        Show(1, "DLH2\r\n370<M84", 120);
    }
    void Show(int slot, const std::string& caption, int left) {
        DataTag& tag = plot.flights.Of(slot, flights).tag;
        tag.caption = caption;
        tag.visible = true;
        tag.left = left;
        tag.top = 20;
    }
    static QImage PaintWith(app::PlotPainter& p, const PlotModel& plot, const FlightStore& flights) {
        QImage image(240, 80, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        p.Paint(painter, plot, flights, image.rect());
        return image;
    }
    QImage Painted() { return PaintWith(painter, plot, flights); }
    QImage PaintedAfresh() {
        app::PlotPainter fresh(measure, app::TagFont(), app::TerminalFont(8.25), app::TerminalFont(7));
        return PaintWith(fresh, plot, flights);
    }
};

TEST_F(PlotPainterTest, ChangedTagsPaintAsAFreshPainterPaintsThem) {
    struct Change {
        const char* meaning;
        void (*apply)(DataTag& tag);
    };
    // The changes run in order, each on top of the last: "back to the first text" asks for lines
    // laid out in the very first paint, and the colour changes keep the text but alter how it is
    // drawn.
    const Change changes[] = {
        {"a new level", [](DataTag& tag) { tag.caption = "BAW1\r\n370<M82\r\nB744 EGLLKJFK"; }},
        {"a line another tag shows", [](DataTag& tag) { tag.caption = "BAW1\r\n370<M84"; }},
        {"back to the first text", [](DataTag& tag) { tag.caption = "BAW1\r\n350<M82\r\nB744 EGLLKJFK"; }},
        {"yellow on black", [](DataTag& tag) {
             tag.textColour = kSelectedColour;
             tag.opaque = true;
         }},
        {"cyan and transparent", [](DataTag& tag) {
             tag.textColour = kPlotPressedColour;
             tag.opaque = false;
         }},
    };
    QImage before = Painted();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.meaning);
        c.apply(plot.flights.Of(0, flights).tag);
        const QImage after = Painted();
        // The image must change at all; otherwise it could equal the fresh painter's without the
        // stored layout being updated.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, PaintedAfresh());
        before = after;
    }
}

// Aligned 2 x 2 blocks of pixels that are not all one colour: none in a copy scaled up from
// the design's pixels.
int MixedBlocks(const QImage& image) {
    // A 2 x 2 block is mixed if any of its three other pixels differs from its top-left one. For
    // example, a 3 x 3 image tests only the block at (0, 0), because the odd last row and column
    // are skipped.
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c) ++mixed;
        }
    return mixed;
}

TEST_F(PlotPainterTest, AtPixelRatioTwoTheChartAndThePlotAreDrawnAtTheScreensResolution) {
    plot.picture.symbols.push_back({0, {60, 60}, kSymbolColour, true, {70, 40}});
    plot.picture.labels.push_back({{150, 60}, "ERAKA", kFixColour});

    // Twice the pixels each way with a device pixel ratio of 2, so painting into the logical 240 x
    // 80 rectangle lands on 480 x 160 pixels.
    QImage sharp(QSize(240, 80) * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    sharp.fill(Qt::black);
    {
        QPainter p(&sharp);
        painter.Paint(p, plot, flights, QRect(0, 0, 240, 80));
    }
    // Fast scaling copies each pixel of the plain paint into a 2 x 2 block, so it must show no
    // mixed blocks. The sharp paint must show many, because it drew at the finer grid.
    const QImage scaledUp = Painted().scaled(480, 160, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(sharp.size(), scaledUp.size()) << "twice the pixels each way";
    EXPECT_EQ(MixedBlocks(scaledUp), 0);
    EXPECT_GT(MixedBlocks(sharp), 100) << "text, circles and lines drawn at the finer grid";

    ChartDrawing drawing;
    drawing.lines.push_back({kBoundaryColour, LineStyle::Solid, {{0, 3}, {240, 40}}});
    // At ratio 2.0 the chart comes back with double the pixel size and carries the ratio itself.
    const QImage chart = app::RenderChart(drawing, QSize(240, 80), 2.0);
    EXPECT_EQ(chart.size(), QSize(480, 160));
    EXPECT_EQ(chart.devicePixelRatio(), 2.0);
    EXPECT_GT(MixedBlocks(chart), 0) << "a sloping line drawn at the screen's resolution";
}

}  // namespace
}  // namespace skua
