/*
 * Each list's open handler passes its own list to one helper, which opens the flight carried by
 * the current line.
 */
#include "line_opening.h"

#include "open_flight.h"

namespace skua {

namespace {

void OpenCurrentLine(StationContext& ctx, const ListControl& list) {
    // An index below 0 means no current line, so nothing opens.
    if (list.current < 0) return;
    OpenListedFlight(ctx, list.CurrentFlight());
}

}  // namespace

void List1_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.List1); }
void List1Alpha_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.List1Alpha); }
void listTransfers_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.listTransfers); }
void ListbyTime_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.ListbyTime); }
// This list opens on a single click, while the others open on a double click.
void ListInBound_Click(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.ListInBound); }

}  // namespace skua
