#include "line_opening.h"

#include "core/text.h"
#include "open_flight.h"

namespace skua {

namespace {

// `word` counts from 1; runs of blanks separate words.
void OpenCurrentLine(StationContext& ctx, const ListControl& list, int word) {
    if (list.current < 0) return;
    OpenFlight(ctx, GetField(list.CurrentText(), word, " "));
}

}  // namespace

void List1_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.List1, 1); }
void List1Alpha_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.List1Alpha, 1); }
void listTransfers_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.listTransfers, 1); }
void ListbyTime_DblClick(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.ListbyTime, 2); }
void ListInBound_Click(StationContext& ctx) { OpenCurrentLine(ctx, ctx.screen.ListInBound, 4); }

}  // namespace skua
