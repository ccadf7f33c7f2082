#pragma once
// Opening a flight from a line of a list: every line carries the flight it was built from,
// which opens in the flight form while its slot still holds it. Nothing happens when no
// line is current; a header, separator or blank line names no flight and opens nothing.
#include "core/station_context.h"

namespace skua {

void List1_DblClick(StationContext& ctx);
void List1Alpha_DblClick(StationContext& ctx);
void listTransfers_DblClick(StationContext& ctx);
void ListbyTime_DblClick(StationContext& ctx);
void ListInBound_Click(StationContext& ctx);

}  // namespace skua
