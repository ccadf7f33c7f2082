/*
 * Paints the network marks in two passes over `marks`. The crosses come first, each an X of two
 * diagonals in its own colour, with kNetworkCrossArm pixels each way from its point. The squares
 * follow, each filled in its colour and centred on its point, with an optional dotted line to its
 * symbol drawn beneath it.
 */
#include "network_marks_painter.h"

#include <QPainter>

namespace skua::app {

namespace {

QPoint ToQPoint(PlotPoint p) { return {p.x, p.y}; }

// A width of 0 with a cosmetic pen gives a line one device pixel wide, whatever transform the
// painter has.
QPen ThinPen(uint32_t rgb, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(QColor::fromRgb(rgb), 0, style);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

void NetworkMarksPainter::Paint(QPainter& p, const NetworkMarks& marks, const QRect& clip) {
    // The pen starts in the traffic colour and changes only when a cross differs from the one
    // before, so a run of same-coloured crosses sets it once.
    uint32_t colour = kNetworkTrafficColour;
    p.setPen(ThinPen(colour));
    // The centre pixel plus an arm each way: an arm of 3 gives a 7-pixel box.
    constexpr int kCrossSide = 2 * kNetworkCrossArm + 1;
    for (const NetworkCross& cross : marks.crosses) {
        const QPoint at = ToQPoint(cross.at);
        // The pen is updated before the clip test, so `colour` always names the pen that is set,
        // even after crosses are skipped.
        if (cross.Colour() != colour) {
            colour = cross.Colour();
            p.setPen(ThinPen(colour));
        }
        if (!clip.intersects(QRect(at.x() - kNetworkCrossArm, at.y() - kNetworkCrossArm, kCrossSide, kCrossSide)))
            continue;
        p.drawLine(at.x() - kNetworkCrossArm, at.y() - kNetworkCrossArm, at.x() + kNetworkCrossArm, at.y() + kNetworkCrossArm);
        p.drawLine(at.x() - kNetworkCrossArm, at.y() + kNetworkCrossArm, at.x() + kNetworkCrossArm, at.y() - kNetworkCrossArm);
    }
    // Integer halving: with a side of 5 the square spans at-2 to at+2, and with a side of 4 it
    // spans at-2 to at+1.
    const int half = kNetworkSquareSide / 2;
    for (const NetworkSquare& square : marks.squares) {
        const QPoint at = ToQPoint(square.at);
        if (square.lineToSymbol) {
            p.setPen(ThinPen(square.colour, Qt::DotLine));
            p.drawLine(at, ToQPoint(square.symbol));
        }
        p.fillRect(QRect(at.x() - half, at.y() - half, kNetworkSquareSide, kNetworkSquareSide), QColor::fromRgb(square.colour));
    }
}

}  // namespace skua::app
