#pragma once
// The conflict probe, five times a minute: how many other flights each flight conflicts
// with, by the route checks and the 120-minute look-ahead, with a " CA/" alert line in the
// history and the log for every predicted loss of separation.
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/flight_store.h"
#include "core/history_log.h"
#include "core/ports.h"
#include "look_ahead.h"
#include "route_conflicts.h"

namespace skua {

// What the probe keeps from one run to the next: only buffers, so that a run allocates
// nothing once they have grown to the sky's size. Results live in the flight table.
struct ProbeWorkspace {
    RouteConflicts routes;
    LookAhead lookAhead;
    std::vector<ConflictAlert> alerts;
};

// `Conflicts` of every slot 0..999 set to 0, then the route checks, then LookAheadProbe.
void ConflictProbe(FlightStore& flights, HistoryLog& history, Clock& clock, ProbeWorkspace& workspace);

// For every predicted loss of separation, in slot-pair order: the alert line added to the
// history (last line selected) and the log, and one conflict more for both flights.
void LookAheadProbe(FlightStore& flights, HistoryLog& history, const DateTime& zuluNow, ProbeWorkspace& workspace);

// now + " CA/" + (now + minute) + " F" + level + " " + first + " " + second, times "hhnn":
// "1415 CA/1447 F350 DAL45 VIR3".
std::string ConflictAlertLine(const DateTime& zuluNow, int minute, const std::string& FL, const std::string& first,
                              const std::string& second);

}  // namespace skua
