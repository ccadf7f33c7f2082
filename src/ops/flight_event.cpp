#include "flight_event.h"

#include "views/flight_lists.h"

namespace skua {

void RecordFlightEvent(StationContext& ctx, const std::string& line) {
    ctx.history.Add(line);
    ctx.history.AppendLog(line);
    ctx.history.SelectLast();
    cmdList_Click(ctx);
}

}  // namespace skua
