#pragma once
// The end of every command that changes a flight: its event line ("hhnn NEW/ ...",
// "hhnn OPR/ ...", "hhnn DEL/ ...") goes to the history, last line selected, and to the
// log; then the station shows the rebuilt main list.
#include <string>

#include "core/station_context.h"

namespace skua {

void RecordFlightEvent(StationContext& ctx, const std::string& line);

}  // namespace skua
