#pragma once
// The conflict probe the plain way, as the rules state it: every pair of slots for each of
// the three rules, every minute of the look-ahead, no pruning beyond the eligibility tests.
// The tests and the benchmark hold the production probe against it.
#include "core/flight_store.h"
#include "core/history_log.h"
#include "core/ports.h"

namespace skua::test {

void ReferenceConflictProbe(FlightStore& flights, HistoryLog& history, Clock& clock);

}  // namespace skua::test
