#include "plot_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "chart_painter.h"
#include "station/workstation.h"
#include "qt_text_measure.h"
#include "terminal_font.h"
#include "views/data_tags.h"

namespace skua::app {

namespace {

constexpr double kTrackNamePointSize = 8.25;
constexpr double kChartLabelPointSize = 7;

int Buttons(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= kLeftButton;
    if (buttons & Qt::RightButton) bits |= kRightButton;
    if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
    return bits;
}

PlotPoint At(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

PlotCanvas::PlotCanvas(QWidget* parent)
    : QWidget(parent), m_chartData(ParseChartData(NorthAtlanticChartText())), m_fixes(ChartFixes()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PlotCanvas::Connect(Workstation& ws, Dispatcher dispatch) {
    m_ws = &ws;
    m_dispatch = std::move(dispatch);
    m_painter.emplace(ws.context().ports.measure, TagFont(), TerminalFont(kTrackNamePointSize));
    update();
}

void PlotCanvas::Refresh() {
    if (m_ws && m_ws->plot().revision != m_paintedRevision) update();
}

void PlotCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const PlotProjection projection(width(), height());
    m_chart = RenderChart(LayOutChart(m_chartData, m_fixes, projection), size(), TerminalFont(kChartLabelPointSize));
    update();
}

void PlotCanvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect clip = event->rect();
    p.drawImage(clip.topLeft(), m_chart, clip);
    if (!m_ws) return;
    m_painter->Paint(p, m_ws->plot(), m_ws->context().flights, clip);
    m_paintedRevision = m_ws->plot().revision;
}

void PlotCanvas::Dispatch(const std::function<void()>& work) {
    if (m_ws) m_dispatch(work);
}

void PlotCanvas::mousePressEvent(QMouseEvent* event) {
    const int button = Buttons(event->button());
    const PlotPoint at = At(event);
    Dispatch([&] { m_ws->PlotMouseDown(button, at); });
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    const int buttons = Buttons(event->buttons());
    const PlotPoint at = At(event);
    Dispatch([&] { m_ws->PlotMouseMove(buttons, at); });
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const PlotPoint at = At(event);
    Dispatch([&] { m_ws->PlotMouseUp(at); });
}

void PlotCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    const PlotPoint at = At(event);
    Dispatch([&] { m_ws->PlotDblClick(at); });
}

}  // namespace skua::app
