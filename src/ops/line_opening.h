#pragma once
// Opening a flight from a line of a list: the callsign is read back out of the line's
// text (the lines are not linked to their slots) and the flight opens in the flight form.
// Nothing happens when no line is current; a header, separator or blank line names no
// flight and opens nothing.
#include "core/station_context.h"

namespace skua {

void List1_DblClick(StationContext& ctx);         // callsign first
void List1Alpha_DblClick(StationContext& ctx);    // callsign first
void listTransfers_DblClick(StationContext& ctx); // callsign first
void ListbyTime_DblClick(StationContext& ctx);    // time, then callsign
void ListInBound_Click(StationContext& ctx);      // time, point, level, then callsign

}  // namespace skua
