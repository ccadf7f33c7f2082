/*
 * Builds the main window's behaviour on a screen model and context, with no window of its own. The
 * constructor registers lambdas by control name in the click, double-click and change maps. Click,
 * DblClick, Change and the downloaders' replies run those lambdas through Handle, which then shows
 * any view the rules requested through showAfter. Timer1_Timer drives the periodic work through
 * the PeriodicWork interface, then colours, menus and the plot view, and arranges the screen last.
 * Keys, closing and start-up go to the operations parts, which share the one WaypointResolver.
 */
#include "workstation.h"

#include <utility>

#include "wire/facility_ids.h"
#include "core/version.h"
#include "fix_file_load.h"
#include "screen_arrangement.h"
#include "core/zulu.h"
#include "nat/nat_display.h"
#include "nat/nat_message.h"
#include "nav/extrapolation.h"
#include "net/beta_report.h"
#include "net/callsign_search.h"
#include "net/handoff.h"
#include "net/server_link.h"
#include "ops/clearance_entry.h"
#include "ops/flight_delete.h"
#include "ops/line_opening.h"
#include "ops/oceanic_route_fill.h"
#include "ops/position_report.h"
#include "ops/session_commands.h"
#include "training/practice_traffic.h"
#include "views/flight_lists.h"
#include "views/plot_colours.h"
#include "views/plot_redraw.h"
#include "views/range_bearing_mouse.h"
#include "views/transfers_view.h"

namespace skua {

namespace {

// Background of the transfers button while any scanned flight has a pending handoff.
constexpr uint32_t kPendingHandoffColour = 0xFF8080;
// The NAT download menu is enabled again once this many seconds have passed since it was last
// rearmed.
constexpr int kNATRearmSeconds = 3600;
// Where the sign-on panel first appears, over the time list of the window as designed.
constexpr int kNetworkPanelTop = 96;
constexpr int kNetworkPanelLeft = 744;

// Moves a control without touching its size.
void MoveTo(Control& c, int top, int left) {
    c.rect.top = top;
    c.rect.left = left;
}

// Major and revision joined by "R": major 2, revision 5 gives "2R5".
std::string VersionTag() { return std::to_string(kVersionMajor) + "R" + std::to_string(kVersionRevision); }

}  // namespace

Workstation::Workstation(Ports ports, std::filesystem::path workingFolder)
    : m_ctx(ports, std::move(workingFolder)), m_resolver(ReportUnidentifiedWaypoints(m_ctx.history, m_ctx.ports.clock)) {
    m_plot.conformance = &m_conformance;
    RegisterHandlers();
}

void Workstation::Click(const std::string& controlName) {
    // A name without a registered handler is ignored.
    if (auto it = m_click.find(controlName); it != m_click.end()) Handle(it->second);
}

void Workstation::DblClick(const std::string& controlName) {
    if (auto it = m_dblClick.find(controlName); it != m_dblClick.end()) Handle(it->second);
}

void Workstation::Change(const std::string& controlName) {
    if (auto it = m_change.find(controlName); it != m_change.end()) Handle(it->second);
}

void Workstation::Handle(const Handler& handler) {
    // Every event goes through here, so a view requested by any handler is shown straight after
    // it.
    handler();
    ShowWhatRulesAskFor();
}

void Workstation::ShowWhatRulesAskFor() {
    // std::exchange clears the request before the view is shown. A request is served once, and one
    // made while showing waits for the next Handle.
    switch (std::exchange(m_ctx.showAfter, ShowAfter::Nothing)) {
        case ShowAfter::MainList: cmdList_Click(m_ctx); break;
        case ShowAfter::Transfers: cmdViewTransfers_Click(m_ctx); break;
        case ShowAfter::Nothing: break;
    }
}

// Which part handles which control's events.
void Workstation::RegisterHandlers() {
    ScreenModel& s = m_ctx.screen;
    // Views.
    OnClick(s.cmdList, [this] { cmdList_Click(m_ctx); });
    OnClick(s.cmdViewAlpha, [this] { cmdViewAlpha_Click(m_ctx); });
    OnClick(s.cmdViewTransfers, [this] { cmdViewTransfers_Click(m_ctx); });
    OnClick(s.cmdMap, [this] {
        cmdMap_Click(m_ctx, m_plot, m_resolver, [this] { FetchNATMessage(); });
        // The network's pilots are drawn over the plot once the map has been shown.
        DrawNetworkTraffic();
    });
    // Opening a flight from a list line.
    OnOpenLine(s.List1, m_dblClick, [this] { List1_DblClick(m_ctx); });
    OnOpenLine(s.List1Alpha, m_dblClick, [this] { List1Alpha_DblClick(m_ctx); });
    OnOpenLine(s.listTransfers, m_dblClick, [this] { listTransfers_DblClick(m_ctx); });
    OnOpenLine(s.ListbyTime, m_dblClick, [this] { ListbyTime_DblClick(m_ctx); });
    // Only the inbound list opens a flight on a single click; the others need a double-click.
    OnOpenLine(s.ListInBound, m_click, [this] { ListInBound_Click(m_ctx); });
    // Flight form.
    OnClick(s.cmdNew, [this] { cmdNew_Click(m_ctx); });
    OnClick(s.cmdNewFlightPlan, [this] { cmdNewFlightPlan_Click(m_ctx, m_resolver); });
    OnClick(s.cmdCancelNewFlightPlan, [this] { cmdCancelNewFlightPlan_Click(m_ctx); });
    OnClick(s.lblWPT1, [this] { lblWPT1_Click(m_ctx); });
    OnClick(s.lblWPT1Z, [this] { lblWPT1Z_Click(m_ctx); });
    OnClick(s.cmdPositionReport, [this] { cmdPositionReport_Click(m_ctx, m_resolver); });
    OnClick(s.cmdViewDelete, [this] { cmdViewDelete_Click(m_ctx); });
    OnChange(s.txtTrack, [this] { txtTrack_Change(m_ctx, m_resolver, m_oceanicArea); });
    // Commands.
    OnClick(s.cmdDelete, [this] { cmdDelete_Click(m_ctx); });
    OnClick(s.Command4, [this] { Command4_Click(m_ctx, m_resolver); });
    OnClick(s.cmdImportCSV, [this] { cmdImportCSV_Click(m_ctx); });
    // Menus.
    OnClick(s.mnuFileSaveSession, [this] { SaveSession(m_ctx); });
    OnClick(s.mnuNATSDownload, [this] { mnuNATSDownload_Click(m_ctx, [this] { FetchNATMessage(); }); });
    OnClick(s.mnuNATSView, [this] { mnuNATSView_Click(m_ctx); });
    OnClick(s.mnuNATSFDDDisplay, [this] { mnuNATSFDDDisplay_Click(m_ctx); });
    OnClick(s.mnuNATSWholeChart, [this] { ShowWholeChart(); });
    OnClick(s.mnuNATSNetworkTraffic, [this] { mnuNATSNetworkTraffic_Click(); });
    OnClick(s.mnuSkuasBeta, [this] { mnuSkuasBeta_Click(m_ctx); });
    // Working with other controllers.
    OnClick(s.cmdNetwork, [this] { cmdNetwork_Click(m_ctx); });
    OnClick(s.cmdNetworkConnect, [this] { cmdNetworkConnect_Click(m_ctx, adlPingServer); });
    OnClick(s.cmdHandoff, [this] { cmdHandoff_Click(m_ctx); });
    OnClick(s.cmdHandoffOK, [this] { cmdHandoffOK_Click(m_ctx, adlHandoff); });
    OnClick(s.cmdHandoffCancel, [this] { cmdHandoffCancel_Click(m_ctx); });
    OnClick(s.lblHandoffData, [this] { lblHandoffData_Click(m_ctx); });
    OnClick(s.cmdCallsignQuery, [this] { cmdCallsignQuery_Click(m_ctx, adlSearch); });
    OnClick(s.cmdBetaReportSend, [this] { cmdBetaReportSend_Click(m_ctx, adlBetaReport); });
    OnClick(s.cmdBetaReportCancel, [this] { cmdBetaReportCancel_Click(m_ctx); });
    // Replies.
    adlNAT.OnFinished([this](const AsyncProperty& p) { Handle([&] { adlNAT_Finished(m_ctx, p); }); });
    // Progress bypasses Handle, so a view it requests waits for the next handled event.
    adlPingServer.OnProgress([this](float, const AsyncProperty&) { adlPingServer_Progress(m_ctx); });
    adlPingServer.OnFinished([this](const AsyncProperty& p) { Handle([&] { adlPingServer_Finished(m_ctx, p); }); });
    adlHandoff.OnFinished([this](const AsyncProperty& p) { Handle([&] { adlHandoff_Finished(m_ctx, p); }); });
    adlSearch.OnFinished([this](const AsyncProperty& p) {
        Handle([&] { adlSearch_Finished(m_ctx, p, m_resolver, m_oceanicArea); });
    });
    adlBetaReport.OnFinished([this](const AsyncProperty& p) { Handle([&] { adlBetaReport_Finished(m_ctx, p); }); });
    adlPositions.OnFinished([this](const AsyncProperty& p) { Handle([&] { PositionsArrived(p); }); });
}

void Workstation::OnOpenLine(const ListControl& list, std::map<std::string, Handler>& mouse, Handler h) {
    // The handler is copied into the mouse map and moved into m_openLine. The list pointer lets
    // Enter check whether the list has a current line.
    mouse[list.name] = h;
    m_openLine[list.name] = {&list, std::move(h)};
}

void Workstation::TimerServer_Timer() {
    // The sign-on work and the positions poll share one Handle, so a view either requests is shown
    // once, after both.
    Handle([this] {
        skua::TimerServer_Timer(m_ctx, adlPingServer);
        AskNetworkPositions(m_ctx, adlPositions, m_positionsLink);
    });
}

void Workstation::FetchNATMessage() { adlNAT.Download(m_ctx.settings.natPageUrl); }

std::vector<std::string> Workstation::HistoryBanner() {
    return {" CORVEL OCEANIC AIR TRAFFIC SYSTEM", "-------------------------------------------------",
            " CZQX/EGGX ATLANTIC " + VersionTag()};
}

void Workstation::Form_Load() {
    ScreenModel& s = m_ctx.screen;
    WindowState& st = m_ctx.state;
    // Starting the rearm clock now puts the first rearm of the download menu one hour after
    // start-up.
    st.NATRearmTime = m_ctx.ports.clock.LocalNow();

    s.txtNATS.visible = false;
    MoveTo(s.Frame1, 0, 0);
    s.Frame1.visible = true;
    MoveTo(s.Frame2, 0, 0);
    s.Frame2.visible = false;
    MoveTo(s.picPlot, 0, 0);
    s.picPlot.visible = false;
    s.frameHandoff.visible = false;
    // The sign-on panel starts at its designed place; the other panels go to the origin, hidden.
    MoveTo(s.frameNetwork, kNetworkPanelTop, kNetworkPanelLeft);
    s.frameNetwork.visible = false;
    MoveTo(s.frameBetaTesters, 0, 0);
    s.frameBetaTesters.visible = false;
    s.listTransfers.visible = false;
    s.cmdPositionReport.visible = false;
    s.mnuNATSNetworkTraffic.value = m_ctx.settings.networkTraffic ? 1 : 0;

    s.ListInBound.ShowBanner({"---------------------", "- CORVEL  -----------", "- OCEANIC  ----------",
                            "- AIR TRAFFIC--------", "- SYSTEM-------------", "---------------------"});
    for (std::string& line : HistoryBanner()) m_ctx.history.Add(std::move(line));
    // The controller's own fixes are known before any flight is loaded or looked up.
    LoadFixFile(m_ctx, m_resolver);

    // On the first run the log opens with the program's line; on later runs each session is marked
    // with its start date.
    if (!m_ctx.history.LogExists())
        m_ctx.history.AppendLog("SKUA " + VersionTag() +
                                " Corvel Oceanic Air Traffic System, free software for simulated air traffic control.");
    else
        m_ctx.history.AppendLog("New Session. " + m_ctx.ports.clock.FormatGeneralDate(m_ctx.ports.clock.LocalNow()));

    // Five line breaks push the caption down to the sixth line of the scratchpad.
    s.txt_scratchpad.text = "\r\n\r\n\r\n\r\n\r\ncontroller scratchpad";

    s.listNetworkTrack.SetLines(SignOnTracks());
    s.listNetworkFacility.SetCurrent(0);
    s.listNetworkTrack.SetCurrent(0);
    PrepareSignOnPanel(m_ctx);

    // The session is loaded before the plot view is restored, and a view the session requests is
    // shown last.
    LoadSession(m_ctx);
    RestorePlotView();
    ShowWhatRulesAskFor();

    // No drag of a flight survives start-up.
    st.DragSlot.reset();
}

void Workstation::Timer1_Timer() {
    const DateTime utc = ZuluNow(m_ctx.ports.clock);
    m_ctx.screen.lbl_tmizulu1.text = ClockLabelText(utc);
    m_ctx.screen.Form1.text = " Corvel Oceanic Air Traffic System " + m_ctx.screen.lbl_tmizulu1.text;

    // The local clock's second, not the zulu one, picks which periodic parts run.
    const int s = m_ctx.ports.clock.LocalNow().second;
    RunPeriodicWork(s, m_ctx.state.MouseIsDown, *this);
    // Reports that waited for the flight form, stale conformance alerts, the colour flags, the NAT
    // menu and the kept plot view follow the periodic work; the arrangement comes last.
    ApplyWaitingReports();
    m_conformance.EndStale(m_ctx.flights, m_traffic, UnixSeconds(utc));
    ScanColours();
    RearmNATMenu();
    KeepPlotView();
    ArrangeScreen();
}

void Workstation::ArrangeScreen() {
    ScreenModel& s = m_ctx.screen;
    Regions r;
    // Each region of the arrangement and the control that shows it.
    const std::pair<Rect*, Control*> regionControls[] = {
        {&r.Frame2, &s.Frame2},         {&r.lblListHeaders, &s.lblListHeaders},
        {&r.List1, &s.List1},           {&r.List1Alpha, &s.List1Alpha},
        {&r.listTransfers, &s.listTransfers}, {&r.picPlot, &s.picPlot},
        {&r.listHistory, &s.listHistory}, {&r.FrameCmds, &s.FrameCmds},
        {&r.ListbyTime, &s.ListbyTime}, {&r.ListInBound, &s.ListInBound},
        {&r.txt_scratchpad, &s.txt_scratchpad}, {&r.frameNetwork, &s.frameNetwork},
        {&r.frameHandoff, &s.frameHandoff}, {&r.Frame1, &s.Frame1},
    };
    // The table covers all fourteen regions, so none of them keeps its default value.
    for (auto [region, control] : regionControls) *region = control->rect;
    const Rect client = s.Form1.rect;
    // When no arrangement is due, the controls are left exactly as they were.
    if (!ArrangementDue(client.width, s.minimised, r)) return;
    r = skua::ArrangeScreen(client.width, client.height, r);
    for (auto [region, control] : regionControls) control->rect = *region;
    // The plot has a new size, so it is drawn again for the new scale.
    PaintPlotBackground();
}

void Workstation::ScanColours() {
    ScreenModel& s = m_ctx.screen;
    // Both colours are reset on every tick and set again only while some flight qualifies, so a
    // flag clears once the last such flight is gone.
    s.cmdViewTransfers.back = Colour::InactiveBorder();
    s.FrameCmds.back = Colour::InactiveBorder();
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = m_ctx.flights[slot];
        // Empty slots have no flight number and are skipped.
        if (f.Flightnum.empty()) continue;
        if (f.HandoffState == HandoffState::Pending) s.cmdViewTransfers.back = Colour::FromRgb(kPendingHandoffColour);
        if (f.Conflicts != 0) s.FrameCmds.back = Colour::FromRgb(kConflictColour);
    }
}

void Workstation::RearmNATMenu() {
    ScreenModel& s = m_ctx.screen;
    WindowState& st = m_ctx.state;
    // The view menus are enabled once a NAT message is loaded and are never disabled here.
    if (st.NATLoaded) {
        s.mnuNATSFDDDisplay.enabled = true;
        s.mnuNATSView.enabled = true;
    }
    const DateTime now = m_ctx.ports.clock.LocalNow();
    // A clock set back makes the difference negative and delays the rearm.
    if (now.ToSeconds() - st.NATRearmTime.ToSeconds() >= kNATRearmSeconds) {
        s.mnuNATSDownload.enabled = true;
        s.mnuNATSDownload.value = 0;
        st.NATRearmTime = now;
    }
}

bool Workstation::Form_KeyPress(Key key, const std::string& focusedControl) {
    switch (key) {
        case Key::Enter: {
            if (const auto line = m_openLine.find(focusedControl);
                line != m_openLine.end() && line->second.list->current >= 0) {
                Handle(line->second.open);
                return true;
            }
            // In the scratchpad Enter also starts a new line there.
            const bool consumed = focusedControl != m_ctx.screen.txt_scratchpad.name;
            Handle([this] {
                // With neither entry mode set, Enter does nothing but is still consumed outside
                // the scratchpad.
                if (m_ctx.state.EntryMode == EntryMode::New) cmdNewFlightPlan_Click(m_ctx, m_resolver);
                else if (m_ctx.state.EntryMode == EntryMode::Edit) cmdPositionReport_Click(m_ctx, m_resolver);
            });
            return consumed;
        }
        case Key::Escape:
            // A range and bearing line on the plot goes first, and alone.
            Handle([this] {
                if (!RemoveRangeBearing(m_plot)) cmdCancelNewFlightPlan_Click(m_ctx);
            });
            return true;
        case Key::Other:
            return false;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

bool Workstation::Form_QueryUnload() {
    const DialogAnswer answer = m_ctx.ports.dialogs.Ask(
        {"Save session before closing?", "TERMINATE SKUAS", DialogButtons::YesNoCancel, DialogIcon::Question});
    // Returning true keeps the window open.
    if (answer == DialogAnswer::Cancel) return true;
    // SaveSession's false result means the save failed.
    if (answer == DialogAnswer::Yes && !SaveSession(m_ctx)) {
        // Ending now would lose every flight: stay open, so the controller can make room
        // on the disk and save again, or close with No on purpose.
        m_ctx.ports.dialogs.Ask({"The workstation stays open so that no flight is lost. Close it again and answer "
                                 "No to quit without saving.",
                                 "TERMINATE SKUAS", DialogButtons::Ok, DialogIcon::Exclamation});
        return true;
    }
    return false;
}

bool Workstation::Form_StopFromOutside() { return SaveSessionUnasked(m_ctx); }

void Workstation::ExtrapolatePositions() { skua::ExtrapolatePositions(m_ctx.flights, m_resolver, m_ctx.ports.clock); }

// A conflict that starts or ends shows in the lists' flags at once, not at their next rebuild.
void Workstation::ConflictProbe() {
    if (skua::ConflictProbe(m_ctx.flights, m_ctx.history, m_ctx.ports.clock, m_probe, m_conflictAlerts))
        RefreshFlaggedLists(m_ctx);
}

// The periodic parts below are filled in by the parts that own them.
// Missing position reports are looked for as often as the inbound list is rebuilt.
void Workstation::RefreshInboundList() {
    skua::RefreshInboundList(m_ctx);
    m_overdue.Check(m_ctx.flights, m_ctx.history, ZuluNow(m_ctx.ports.clock), m_ctx.settings.overdueMinutes);
}
void Workstation::RefreshTimeList() { skua::RefreshTimeList(m_ctx); }
void Workstation::DrawPlot() {
    skua::DrawPlot(m_ctx, m_plot, m_resolver, [this] { FetchNATMessage(); });
    DrawNetworkTraffic();
}

// The plot's chart follows its size on screen by itself; the flights are drawn again at
// once for the new scale rather than at the next redraw, unless a tag is held.
void Workstation::PaintPlotBackground() {
    // A tag held with the mouse would be redrawn under the pointer, so the redraw waits for the
    // next tick.
    if (!m_ctx.state.MouseIsDown) DrawPlot();
}

}  // namespace skua
