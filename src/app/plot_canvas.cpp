/*
 * Hosts the plot. The chart is kept as an image that is rendered again only when the size, the
 * pixel ratio or the view changes, and the workstation's plot is painted over it through a
 * PlotPainter created in Connect. Mouse, wheel and key input become plot pixels and button bits
 * and go to the workstation through the dispatcher. Pan drags are the exception: they are tracked
 * here and sent as relative PanPlot steps. Before Connect only the chart paints and Dispatch drops
 * all work. Refresh compares the model's revision with the one last painted to decide on a
 * repaint.
 */
#include "plot_canvas.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include "chart_painter.h"
#include "plot_accessibility.h"
#include "station/workstation.h"
#include "qt_text_measure.h"
#include "terminal_font.h"
#include "views/data_tags.h"

namespace skua::app {

namespace {

constexpr double kTrackNamePointSize = 8.25;
constexpr double kChartLabelPointSize = 7;

// Buttons other than these three add no bits, so a lone back button gives 0.
int Buttons(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= kLeftButton;
    if (buttons & Qt::RightButton) bits |= kRightButton;
    if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
    return bits;
}

PlotPoint At(const QMouseEvent* event) {
    // The event position is fractional, and toPoint rounds it to the nearest pixel.
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// The middle button, or the left one with Ctrl, drags the chart; a plain left drag is the
// tags'.
bool PanButton(const QMouseEvent* event) {
    return event->button() == Qt::MiddleButton ||
           (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
}

}  // namespace

PlotCanvas::PlotCanvas(QWidget* parent)
    : QWidget(parent), m_chartData(ParseChartData(NorthAtlanticChartText())), m_fixes(ChartFixes()) {
    // paintEvent covers the whole clip with the chart image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Strong focus lets both Tab and a click give the plot the keys for zooming and panning.
    setFocusPolicy(Qt::StrongFocus);
    // The tags are painted, not widgets: a screen reader finds them through the plot.
    static const bool tagsSpoken = (QAccessible::installFactory(PlotAccessible::Factory), true);
    (void)tagsSpoken;
}

void PlotCanvas::Connect(Workstation& ws, Dispatcher dispatch) {
    m_ws = &ws;
    m_dispatch = std::move(dispatch);
    const QFont labelFont = TerminalFont(kChartLabelPointSize);
    // The painter needs the workstation's text measure, so it is made here. paintEvent
    // dereferences it only once m_ws is set, and both are set here.
    m_painter.emplace(ws.context().ports.measure, TagFont(), TerminalFont(kTrackNamePointSize), labelFont);
    const QFontMetrics label(labelFont);
    // The label font's digit width and line height go into the plot model, and
    // PlotPainter::PaintLabels sizes its clip tests with them.
    ws.SetPlotLabelMetrics({label.horizontalAdvance(QLatin1Char('0')), label.height()});
    update();
}

void PlotCanvas::Refresh() {
    if (m_ws && m_ws->plot().revision != m_paintedRevision) update();
}

void PlotCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void PlotCanvas::RenderChartIfChanged() {
    const PlotView view = m_ws ? m_ws->plot().view : PlotView{};
    const qreal ratio = devicePixelRatioF();
    // A null image forces the first render even when the size, ratio and view match their starting
    // values.
    if (size() == m_chartSize && ratio == m_chartPixelRatio && view == m_chartView && !m_chart.isNull()) return;
    m_chartSize = size();
    m_chartPixelRatio = ratio;
    m_chartView = view;
    // The projection works in logical pixels, while RenderChart gets the ratio so that it renders
    // at device resolution.
    const PlotProjection projection(width(), height(), view);
    m_chart = RenderChart(LayOutChart(m_chartData, m_fixes, projection), size(), ratio);
}

void PlotCanvas::paintEvent(QPaintEvent* event) {
    RenderChartIfChanged();
    QPainter p(this);
    const QRect clip = event->rect();
    // The source rectangle is scaled by the ratio: a clip at (10,20) of 100x50 at ratio 2 reads
    // the image from (20,40), 200x100.
    p.drawImage(clip, m_chart, QRectF(QPointF(clip.topLeft()) * m_chartPixelRatio, QSizeF(clip.size()) * m_chartPixelRatio));
    if (!m_ws) return;
    m_painter->Paint(p, m_ws->plot(), m_ws->context().flights, clip);
    // Recorded after painting, so Refresh skips the update until the model's revision moves on.
    m_paintedRevision = m_ws->plot().revision;
}

void PlotCanvas::Dispatch(const std::function<void()>& work) {
    // m_dispatch is set only in Connect, so checking m_ws also keeps an empty dispatcher from
    // being called.
    if (m_ws) m_dispatch(work);
}

void PlotCanvas::mousePressEvent(QMouseEvent* event) {
    // A pan press only records where the drag starts, and the workstation never sees it.
    if (PanButton(event)) {
        m_panFrom = event->position().toPoint();
        return;
    }
    const int button = Buttons(event->button());
    const PlotPoint at = At(event);
    Dispatch([&] { m_ws->PlotMouseDown(button, at); });
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (m_panFrom) {
        const QPoint to = event->position().toPoint();
        // Each move sends only the step since the last one: from (100,100) to (104,97) pans by
        // (4,-3).
        const QPoint by = to - *m_panFrom;
        m_panFrom = to;
        Dispatch([&] { m_ws->PanPlot(by.x(), by.y()); });
        return;
    }
    // Here it is buttons(), all the buttons held, while press and release pass button(), the one
    // that changed.
    const int buttons = Buttons(event->buttons());
    const PlotPoint at = At(event);
    Dispatch([&] { m_ws->PlotMouseMove(buttons, at); });
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (m_panFrom) {
        // The pan ends only when neither the middle nor the left button is still down, and its
        // release never reaches the workstation.
        if (!(event->buttons() & (Qt::MiddleButton | Qt::LeftButton))) m_panFrom.reset();
        return;
    }
    const PlotPoint at = At(event);
    const int button = Buttons(event->button());
    Dispatch([&] { m_ws->PlotMouseUp(at, button); });
}

void PlotCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    const PlotPoint at = At(event);
    Dispatch([&] { m_ws->PlotDblClick(at); });
}

void PlotCanvas::wheelEvent(QWheelEvent* event) {
    constexpr int kStepAngle = 120;  // one notch of a common wheel, in eighths of a degree
    m_wheelAngle += event->angleDelta().y();
    // Integer division truncates toward zero and the remainder keeps its sign: +200 gives one step
    // and keeps 80, while -50 gives none and keeps -50.
    const int steps = m_wheelAngle / kStepAngle;
    m_wheelAngle -= steps * kStepAngle;
    // The event is accepted even when no step results, so that part of a notch does not pass on to
    // the parent.
    event->accept();
    if (steps == 0) return;
    const QPoint p = event->position().toPoint();
    Dispatch([&] { m_ws->ZoomPlot(steps, {p.x(), p.y()}); });
}

void PlotCanvas::keyPressEvent(QKeyEvent* event) {
    const PlotPoint middle{width() / 2, height() / 2};
    // A plot 800 wide pans by 200 pixels per arrow press.
    const int quarterX = width() / 4, quarterY = height() / 4;
    std::function<void()> work;
    switch (event->key()) {
        case Qt::Key_Plus:
        // '=' shares the zoom-in with '+', which needs Shift on many layouts.
        case Qt::Key_Equal: work = [&] { m_ws->ZoomPlot(1, middle); }; break;
        case Qt::Key_Minus: work = [&] { m_ws->ZoomPlot(-1, middle); }; break;
        // An arrow shows more of the chart that way: the chart moves the other way.
        case Qt::Key_Left: work = [&] { m_ws->PanPlot(quarterX, 0); }; break;
        case Qt::Key_Right: work = [&] { m_ws->PanPlot(-quarterX, 0); }; break;
        case Qt::Key_Up: work = [&] { m_ws->PanPlot(0, quarterY); }; break;
        case Qt::Key_Down: work = [&] { m_ws->PanPlot(0, -quarterY); }; break;
        case Qt::Key_Home: work = [&] { m_ws->ShowWholeChart(); }; break;
        // Other keys go to the base class, which passes them on to the parent.
        default: QWidget::keyPressEvent(event); return;
    }
    Dispatch(work);
}

}  // namespace skua::app
