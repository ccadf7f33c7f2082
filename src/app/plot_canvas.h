#pragma once
// The plot `picPlot`: the chart rendered for the plot's current size, and over it what the
// workstation's plot model holds (NAT tracks, flights, leader lines, data tags). Mouse
// presses, drags, releases and double-clicks go to the workstation in plot pixels. The
// wheel zooms around the pointer; a drag with the middle button, or the left with Ctrl,
// pans; + and - zoom around the middle, the arrow keys pan by a quarter of the plot and
// Home shows the whole chart.
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "plot_painter.h"
#include "views/chart_data.h"
#include "views/chart_layout.h"

namespace skua {
class Workstation;
}

namespace skua::app {

class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    // Runs one piece of the workstation's work, then shows the screen model.
    using Dispatcher = std::function<void(const std::function<void()>&)>;

    explicit PlotCanvas(QWidget* parent);

    // Shows the workstation's plot and hands it the mouse; until then only the chart shows.
    void Connect(Workstation& ws, Dispatcher dispatch);
    // Repaints when the plot model has changed since it was last painted.
    void Refresh();
    // The workstation whose plot this shows; none before Connect.
    Workstation* workstation() const { return m_ws; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Dispatch(const std::function<void()>& work);
    // The chart for the plot's size, the screen's pixel ratio and the workstation's view,
    // rendered again when one of them has changed.
    void RenderChartIfChanged();

    const ChartData m_chartData;
    const std::vector<ChartFix> m_fixes;
    QImage m_chart;
    QSize m_chartSize;
    qreal m_chartPixelRatio = 0;
    PlotView m_chartView;
    // Where a pan drag was last, while one is under way.
    std::optional<QPoint> m_panFrom;
    // Wheel turns smaller than a step (fine-grained wheels and touch pads), added up.
    int m_wheelAngle = 0;
    Workstation* m_ws = nullptr;
    Dispatcher m_dispatch;
    std::optional<PlotPainter> m_painter;
    uint64_t m_paintedRevision = 0;
};

}  // namespace skua::app
