#include "network_marks_painter.h"

#include <QPainter>

namespace skua::app {

namespace {

// Labels kept laid out: the crosses of a busy event, and room for those that come and go.
constexpr size_t kLabelsKept = 4000;
// What a cross and its label may cover, from the cross: more than any callsign and facility.
constexpr int kLabelReachRight = 240;
constexpr int kLabelReachUp = 24;

QPoint ToQPoint(PlotPoint p) { return {p.x, p.y}; }

QPen ThinPen(uint32_t rgb, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(QColor::fromRgb(rgb), 0, style);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

const QStaticText& NetworkMarksPainter::Label(const std::string& text) {
    if (auto it = m_labels.find(text); it != m_labels.end()) return it->second;
    if (m_labels.size() >= kLabelsKept) m_labels.clear();
    QStaticText label(QString::fromStdString(text));
    label.setTextFormat(Qt::PlainText);
    label.prepare(QTransform(), m_labelFont);
    return m_labels.emplace(text, std::move(label)).first->second;
}

void NetworkMarksPainter::Paint(QPainter& p, const NetworkMarks& marks, const QRect& clip) {
    p.setFont(m_labelFont);
    p.setPen(ThinPen(kNetworkTrafficColour));
    for (const NetworkCross& cross : marks.crosses) {
        const QPoint at = ToQPoint(cross.at);
        if (!clip.intersects(QRect(at.x() - kNetworkCrossArm, at.y() - kLabelReachUp, kLabelReachRight, 2 * kLabelReachUp)))
            continue;
        p.drawLine(at.x() - kNetworkCrossArm, at.y() - kNetworkCrossArm, at.x() + kNetworkCrossArm, at.y() + kNetworkCrossArm);
        p.drawLine(at.x() - kNetworkCrossArm, at.y() + kNetworkCrossArm, at.x() + kNetworkCrossArm, at.y() - kNetworkCrossArm);
        p.drawStaticText(at + QPoint(kNetworkCrossArm + 2, -kNetworkCrossArm - 1), Label(cross.label));
    }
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
