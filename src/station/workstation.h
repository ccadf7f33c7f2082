#pragma once
// The main window's behaviour without the window: start-up, the clock tick, the keys,
// closing, and one method per event handler, each handing the work to the part that owns
// the rule. The Qt layer calls these and shows the screen model.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/station_context.h"
#include "nav/conflict_probe.h"
#include "nav/conformance_alerts.h"
#include "nav/oceanic_area.h"
#include "nav/overdue_reports.h"
#include "nav/waypoint_resolver.h"
#include "net/ctl_async_download.h"
#include "net/network_positions.h"
#include "ops/network_reports.h"
#include "tick_schedule.h"
#include "views/data_tags.h"
#include "views/network_redraw.h"
#include "views/plot_model.h"

namespace skua {

enum class Key { Enter, Escape, Other };

class Workstation : private PeriodicWork {
public:
    Workstation(Ports ports, std::filesystem::path workingFolder);

    StationContext& context() { return m_ctx; }
    FlightStore& flights() { return m_ctx.flights; }
    ScreenModel& screen() { return m_ctx.screen; }
    WindowState& state() { return m_ctx.state; }
    // The one fix lookup of the workstation; parts that need positions get it passed in.
    WaypointResolver& resolver() { return m_resolver; }

    // Start-up, once, before the first tick.
    void Form_Load();
    // The one-second clock tick.
    void Timer1_Timer();
    // The server timer's tick, every second: the sign-on display and the poll.
    void TimerServer_Timer();
    // Enter and Escape as the window sees them before the focused control; returns true
    // when the key is consumed. `focusedControl` is the name of the control with the focus.
    // While a range and bearing line is shown, Escape removes it and does nothing else.
    // Enter on the current line of a list of flights opens that flight, as the mouse does
    // there; elsewhere Enter runs the flight form's command, whichever control has the focus.
    bool Form_KeyPress(Key key, const std::string& focusedControl);
    // Asks whether to save, and saves on Yes; returns true when the close is cancelled:
    // on Cancel, and when the save failed.
    bool Form_QueryUnload();
    // Closing on a stop from outside (SIGTERM), without a question: saves when the flights
    // changed since start-up or the last save; returns false when that save failed.
    bool Form_StopFromOutside();
    // Fits the regions to the client area in Form1's rect; the last step of every tick,
    // and also run by the screen as soon as the window is resized.
    void ArrangeScreen();

    // A click (button, label, menu entry, check box, option button, single click on a list
    // line) or a double-click on the control with this name, after the screen has put
    // the control's new value (typed text, current line, check) into the model. Controls
    // without a handler ignore the event.
    void Click(const std::string& controlName);
    void DblClick(const std::string& controlName);
    // The controller changed the text of the box with this name (typing, pasting, deleting),
    // after the screen has put the new text into the model.
    void Change(const std::string& controlName);

    // Starts the download of the NAT track message page named in the settings.
    void FetchNATMessage();

    // The network's pilots as the last fresh positions reply gave them.
    const NetworkTraffic& networkTraffic() const { return m_traffic; }

    // What the plot shows over its chart, for the plot canvas to paint and hit-test.
    const PlotModel& plot() const { return m_plot; }
    // The mouse on the plot, in plot pixels; buttons as MouseButton bits. A press, release
    // or double-click on a data tag goes to that tag's handler, elsewhere to the plot's;
    // the right button draws the range and bearing line, from and to flights when pressed
    // or released on them.
    void PlotMouseDown(int button, PlotPoint at);
    void PlotMouseMove(int buttons, PlotPoint at);
    void PlotMouseUp(PlotPoint at, int button = kLeftButton);
    void PlotDblClick(PlotPoint at);
    // The controller's view of the plot: zoomed by `steps` steps around a plot point (in
    // when positive), moved with a drag of (dx, dy) plot pixels, or back to the whole chart
    // ("Whole Chart", Home). The plot is drawn again at once; the view is written to
    // skua.ini at the next tick, so a burst of wheel steps writes the file once.
    void ZoomPlot(int steps, PlotPoint at);
    // The face the plot writes the names of fixes and airports in, for placing them.
    void SetPlotLabelMetrics(const LabelMetrics& metrics) { m_plot.labelMetrics = metrics; }
    void PanPlot(int dx, int dy);
    void ShowWholeChart();

    // The three banner lines of the history list.
    static std::vector<std::string> HistoryBanner();

private:
    void ExtrapolatePositions() override;
    void RefreshInboundList() override;
    void ConflictProbe() override;
    void RefreshTimeList() override;
    void DrawPlot() override;
    // The plot's background follows the plot's new size after an arrangement.
    void PaintPlotBackground();
    using Handler = std::function<void()>;
    void OnClick(const Control& c, Handler h) { m_click[c.name] = std::move(h); }
    void OnChange(const Control& c, Handler h) { m_change[c.name] = std::move(h); }
    // A line of `list` opens a flight on the mouse event of `mouse` (a click or a
    // double-click), and on Enter while the list has a current line.
    void OnOpenLine(const ListControl& list, std::map<std::string, Handler>& mouse, Handler h);
    void RegisterHandlers();
    // Runs a handler, then shows what the rules it ran asked for.
    void Handle(const Handler& handler);
    void ShowWhatRulesAskFor();
    void ScanColours();
    // The network's positions: a reply applied, the rules and the conformance checks run on
    // it, the reports that waited for the flight form made once it closed.
    void PositionsArrived(const AsyncProperty& prop);
    void ApplyWaitingReports();
    void DrawNetworkTraffic();
    // "Network Traffic": shows or hides the grey crosses, and keeps the choice in skua.ini.
    void mnuNATSNetworkTraffic_Click();
    NetworkRuleParts RuleParts();
    // The slot open in the flight form for a report, if any.
    std::optional<int> OpenSlot() const;
    void RearmNATMenu();
    void SetPlotView(const PlotView& view);
    void RestorePlotView();
    void KeepPlotView();

    StationContext m_ctx;
    WaypointResolver m_resolver;
    const OceanicArea m_oceanicArea;
    // The five downloaders, one per kind of request; destroyed before the context, each
    // cancelling what it still has under way.
    ctl_AsyncDownload adlNAT{m_ctx.ports.downloads};
    ctl_AsyncDownload adlPingServer{m_ctx.ports.downloads};
    ctl_AsyncDownload adlHandoff{m_ctx.ports.downloads};
    ctl_AsyncDownload adlSearch{m_ctx.ports.downloads};
    ctl_AsyncDownload adlBetaReport{m_ctx.ports.downloads};
    ctl_AsyncDownload adlPositions{m_ctx.ports.downloads};
    NetworkTraffic m_traffic;
    PositionsLink m_positionsLink;
    NetworkReports m_networkReports;
    NetworkRedraw m_networkRedraw;
    ProbeWorkspace m_probe;
    ConflictAlerts m_conflictAlerts;
    OverdueAlerts m_overdue;
    ConformanceAlerts m_conformance;
    PlotModel m_plot;
    PlotView m_keptPlotView;  // as skua.ini has it
    std::map<std::string, Handler> m_click;
    std::map<std::string, Handler> m_dblClick;
    std::map<std::string, Handler> m_change;
    struct LineOpener {
        const ListControl* list;
        Handler open;
    };
    std::map<std::string, LineOpener> m_openLine;
};

}  // namespace skua
