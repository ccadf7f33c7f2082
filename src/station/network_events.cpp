// The workstation's side of the network's positions: what arrives, and what it changes.
#include "core/settings_writer.h"
#include "core/zulu.h"
#include "views/flight_lists.h"
#include "workstation.h"

namespace skua {

// The form stays in its report mode when it is put away (cancelled, or another view shown),
// so it is open only while it is on screen too.
std::optional<int> Workstation::OpenSlot() const {
    if (m_ctx.state.EntryMode != EntryMode::Edit || !m_ctx.screen.Frame1.visible) return std::nullopt;
    return m_ctx.state.ViewSlot;
}

NetworkRuleParts Workstation::RuleParts() {
    return {m_resolver, m_oceanicArea, m_ctx.state.NATLines, m_ctx.ports.clock, m_ctx.history};
}

void Workstation::PositionsArrived(const AsyncProperty& prop) {
    if (!adlPositions_Finished(m_ctx, prop, m_traffic, m_positionsLink)) return;
    const NetworkRules rules{m_ctx.settings.autoReports, m_ctx.settings.reviseMinutes};
    const int64_t now = UnixSeconds(ZuluNow(m_ctx.ports.clock));
    if (m_networkReports.Apply(m_ctx.flights, m_traffic, RuleParts(), rules, OpenSlot(), now))
        RefreshFlaggedLists(m_ctx);
    // After the reports: a flight reported over its next point is checked on its new leg.
    m_conformance.Check(m_ctx.flights, m_traffic, {m_resolver, m_oceanicArea, m_ctx.history},
                        m_ctx.settings.conformance, ZuluNow(m_ctx.ports.clock));
}

void Workstation::ApplyWaitingReports() {
    if (m_networkReports.ApplyWaiting(m_ctx.flights, RuleParts(), OpenSlot())) RefreshFlaggedLists(m_ctx);
}

void Workstation::DrawNetworkTraffic() {
    m_networkRedraw.Draw(m_ctx, m_traffic, UnixSeconds(ZuluNow(m_ctx.ports.clock)), m_plot);
}

void Workstation::mnuNATSNetworkTraffic_Click() {
    Control& item = m_ctx.screen.mnuNATSNetworkTraffic;
    item.value = item.value == 0 ? 1 : 0;
    m_ctx.settings.networkTraffic = item.value != 0;
    const Status kept = WriteSetting(m_ctx.folder / kSettingsFileName, "network", "traffic", item.value ? "on" : "off");
    if (!kept) m_ctx.history.AddAndSelect("MESG/ Network Traffic not kept in skua.ini: " + kept.reason());
    if (!m_ctx.state.MouseIsDown) DrawPlot();
}

}  // namespace skua
