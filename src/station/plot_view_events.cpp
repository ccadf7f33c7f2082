// The controller's view of the plot: zoom, pan and the whole chart, restored from skua.ini
// at start-up and written back there once the view has settled.
#include "core/settings.h"
#include "core/settings_writer.h"
#include "views/plot_view.h"
#include "workstation.h"

namespace skua {

void Workstation::ZoomPlot(int steps, PlotPoint at) {
    const Rect& r = m_ctx.screen.picPlot.rect;
    SetPlotView(ZoomedAround(m_plot.view, r.width, r.height, at, steps));
}

void Workstation::PanPlot(int dx, int dy) {
    const Rect& r = m_ctx.screen.picPlot.rect;
    SetPlotView(Panned(m_plot.view, r.width, r.height, dx, dy));
}

void Workstation::ShowWholeChart() { SetPlotView(PlotView{}); }

void Workstation::SetPlotView(const PlotView& view) {
    if (view == m_plot.view) return;
    m_plot.view = view;
    // Symbols and tags follow the view now; a held tag keeps the plot as it is until released.
    if (!m_ctx.state.MouseIsDown) DrawPlot();
    ++m_plot.revision;
}

void Workstation::RestorePlotView() {
    if (const std::optional<PlotView> view = ReadViewSetting(m_ctx.settings.plotView)) m_plot.view = *view;
    m_keptPlotView = m_plot.view;
}

void Workstation::KeepPlotView() {
    if (m_plot.view == m_keptPlotView) return;
    m_keptPlotView = m_plot.view;
    const Status written = WriteSetting(m_ctx.folder / kSettingsFileName, "plot", "view", ViewSetting(m_plot.view));
    if (!written) m_ctx.history.AppendLog("The plot's view was not kept in skua.ini: " + written.reason());
}

}  // namespace skua
