/*
 * Writes an event line to the history and the log, selects it, and asks for the main list.
 */
#include "flight_event.h"

namespace skua {

void RecordFlightEvent(StationContext& ctx, const std::string& line) {
    ctx.history.Add(line);
    ctx.history.AppendLog(line);
    ctx.history.SelectLast();
    ctx.showAfter = ShowAfter::MainList;
}

}  // namespace skua
