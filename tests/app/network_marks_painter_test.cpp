// The network's positions as the plot paints them, seen in the pixels: a held flight's
// square in its colour with the dotted line to its symbol, and grey crosses; a cross's callsign
// where the plot's labels hold it.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "app/plot_painter.h"
#include "app/qt_text_measure.h"
#include "app/terminal_font.h"
#include "../support/gui_app.h"

namespace skua {
namespace {

constexpr uint32_t kGreen = 0x00FF00;

QImage Paint(const PlotModel& plot) {
    test::GuiApp();
    app::QtTextMeasure measure;
    app::PlotPainter painter{measure, app::TagFont(), app::TerminalFont(8.25), app::TerminalFont(7)};
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    painter.Paint(p, plot, FlightStore(), image.rect());
    return image;
}

uint32_t Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// How many pixels of the row between x0 and x1 (both included) have this colour.
int CountInRow(const QImage& image, int y, int x0, int x1, uint32_t rgb) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += Rgb(image, x, y) == rgb;
    return n;
}

// Pixels of any colour but black in a rectangle.
int Lit(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += Rgb(image, x, y) != 0;
    return n;
}

TEST(NetworkMarksPainter, ShowsTheSquareItsDottedLineAndTheGreyCrosses) {
    PlotModel plot;
    plot.picture.network.squares.push_back({{50, 50}, kGreen, true, {150, 50}});
    plot.picture.network.squares.push_back({{50, 150}, kGreen, false, {150, 150}});
    plot.picture.network.crosses.push_back({{250, 100}, "DAL45 CZQX"});
    plot.picture.network.crosses.push_back({{250, 170}, "UAL1"});
    // The first cross's callsign found room among the plot's labels, the second's did not.
    plot.picture.labels.push_back({{255, 95}, "DAL45 CZQX", kNetworkTrafficColour});
    const QImage image = Paint(plot);

    // The square, filled in the flight's colour.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(Rgb(image, 50 + dx, 50 + dy), kGreen) << dx << "," << dy;
    // The dotted line to the symbol: lit and dark pixels alternate along it.
    const int litOnLine = CountInRow(image, 50, 60, 149, kGreen);
    EXPECT_GT(litOnLine, 20);
    EXPECT_LT(litOnLine, 80) << "dotted, not solid";
    // Near its symbol, no line.
    EXPECT_EQ(CountInRow(image, 150, 60, 149, kGreen), 0);

    // The grey crosses: their centres and the ends of their arms; the callsign to the right
    // of the first in grey, nothing beside the second.
    for (const int y : {100, 170})
        for (const QPoint& p : {QPoint(250, y), QPoint(247, y - 3), QPoint(253, y + 3), QPoint(247, y + 3), QPoint(253, y - 3)})
            EXPECT_EQ(Rgb(image, p.x(), p.y()), 0x808080u) << p.x() << "," << p.y();
    EXPECT_GT(Lit(image, QRect(256, 90, 140, 20)), 20) << "the callsign";
    for (int y = 90; y < 110; ++y)
        for (int x = 256; x < 396; ++x) {
            const QColor c = image.pixelColor(x, y);
            EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue() && c.red() <= 0x80) << "grey at " << x << "," << y;
        }
    EXPECT_EQ(Lit(image, QRect(256, 120, 140, 30)), 0);
    EXPECT_EQ(Lit(image, QRect(256, 160, 140, 30)), 0) << "the painter writes no callsign of its own";
}

}  // namespace
}  // namespace skua
