#pragma once
// The conflict probe, five times a minute: how many other flights each flight conflicts
// with, by the route checks and the 120-minute look-ahead, with a " CA/" alert line in the
// history and the log for a predicted loss of separation when it is new (ConflictAlerts).
#include <array>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/flight_store.h"
#include "core/history_log.h"
#include "core/ports.h"
#include "conflict_alerts.h"
#include "look_ahead.h"
#include "route_conflicts.h"

namespace skua {

// What the probe keeps from one run to the next: only buffers, so that a run allocates
// nothing once they have grown to the sky's size. Results live in the flight table.
struct ProbeWorkspace {
    RouteConflicts routes;
    LookAhead lookAhead;
    std::vector<ConflictAlert> alerts;
    std::array<int32_t, kScannedSlots> countsBefore{};
};

// `Conflicts` of every slot 0..999 set to 0, then the route checks, then LookAheadProbe.
// Returns true when any slot's count differs from what it held before the run, so that the
// lists showing the conflict mark are rebuilt at once.
bool ConflictProbe(FlightStore& flights, HistoryLog& history, Clock& clock, ProbeWorkspace& workspace,
                   ConflictAlerts& said);

// For every predicted loss of separation, in slot-pair order, one conflict more for both
// flights; the alert lines that are due are said.
void LookAheadProbe(FlightStore& flights, HistoryLog& history, const DateTime& zuluNow, ProbeWorkspace& workspace,
                    ConflictAlerts& said);

}  // namespace skua
