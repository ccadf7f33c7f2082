/*
 * Turns a laid-out ChartDrawing into an image. RenderChart fills the background, then paints every
 * polyline and after them every marker, so markers lie on top of lines. Lines get a one-pixel pen
 * in their own colour and style. A Triangle marker is drawn as an outline triangle; any other
 * shape is a filled dot.
 */
#include "chart_painter.h"

#include <QPainter>
#include <QPolygon>

namespace skua::app {

namespace {

constexpr int kTriangleHalf = 3;  // a fix: a small triangle, point up
constexpr int kAirportRadius = 2;

QColor Rgb(uint32_t rgb) { return QColor::fromRgb(rgb); }

Qt::PenStyle PenStyle(LineStyle style) {
    switch (style) {
        case LineStyle::Dotted: return Qt::DotLine;
        case LineStyle::Dashed: return Qt::DashLine;
        case LineStyle::Solid: break;
    }
    // Solid, and any value outside the enum, falls through to a solid pen.
    return Qt::SolidLine;
}

void PaintLine(QPainter& p, const ChartPolyline& line) {
    p.setPen(QPen(Rgb(line.colour), 1, PenStyle(line.style)));
    QPolygon polygon;
    polygon.reserve(static_cast<int>(line.points.size()));
    for (const PlotPoint& q : line.points) polygon << QPoint(q.x, q.y);
    p.drawPolyline(polygon);
}

void PaintMarker(QPainter& p, const ChartMarker& marker) {
    const QColor colour = Rgb(marker.colour);
    const QPoint at(marker.at.x, marker.at.y);
    p.setPen(colour);
    if (marker.shape == MarkerShape::Triangle) {
        p.setBrush(Qt::NoBrush);
        // The apex is kTriangleHalf above the point and the base kTriangleHalf below it. At
        // (10,10) the corners are (10,7), (13,13) and (7,13).
        const QPoint corners[] = {at + QPoint(0, -kTriangleHalf), at + QPoint(kTriangleHalf, kTriangleHalf),
                                  at + QPoint(-kTriangleHalf, kTriangleHalf)};
        p.drawPolygon(corners, 3);
    } else {
        // The brush takes the pen's colour, so the dot is solid.
        p.setBrush(colour);
        p.drawEllipse(at, kAirportRadius, kAirportRadius);
    }
}

}  // namespace

QImage RenderChart(const ChartDrawing& drawing, QSize size, qreal pixelRatio) {
    // The size is expanded to at least 1x1 so an empty plot still gives a valid image. It is
    // scaled to device pixels, and the ratio is set on the image so painting uses plot
    // coordinates. For 400x300 at 2.0, the image is 800x600.
    QImage image(size.expandedTo(QSize(1, 1)) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Rgb(kChartBackColour));
    QPainter p(&image);
    for (const ChartPolyline& line : drawing.lines) PaintLine(p, line);
    for (const ChartMarker& marker : drawing.markers) PaintMarker(p, marker);
    return image;
}

}  // namespace skua::app
