/*
 * Runs the probe. Each scanned slot's count is set to zero, then the route checks run, then the
 * look-ahead adds its conflicts. The result tells whether any count changed. The counts from
 * before the run are kept in the workspace, so the comparison allocates nothing.
 */
#include "conflict_probe.h"

#include "core/zulu.h"

namespace skua {

bool ConflictProbe(FlightStore& flights, HistoryLog& history, Clock& clock, ProbeWorkspace& workspace,
                   ConflictAlerts& said) {
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        workspace.countsBefore[slot] = flights[slot].Conflicts;
        flights[slot].Conflicts = 0;
    }
    // The zeroing above must come first, so that each count holds only this run's conflicts.
    workspace.routes.Count(flights);
    LookAheadProbe(flights, history, ZuluNow(clock), workspace, said);
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (flights[slot].Conflicts != workspace.countsBefore[slot]) return true;
    return false;
}

void LookAheadProbe(FlightStore& flights, HistoryLog& history, const DateTime& zuluNow, ProbeWorkspace& workspace,
                    ConflictAlerts& said) {
    workspace.lookAhead.Find(flights, workspace.alerts);
    for (const ConflictAlert& alert : workspace.alerts) {
        ++flights[alert.first].Conflicts;
        ++flights[alert.second].Conflicts;
    }
    said.Say(flights, workspace.alerts, history, zuluNow);
}

}  // namespace skua
