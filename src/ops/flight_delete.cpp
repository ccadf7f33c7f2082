#include "flight_delete.h"

#include <optional>

#include "core/text.h"
#include "wire/split.h"
#include "core/zulu.h"
#include "flight_event.h"

namespace skua {

namespace {

// Asks, then deletes the first flight with the callsign. A callsign no longer in the table
// (the list or the form was out of date) changes nothing after the question.
void DeleteFlight(StationContext& ctx, const std::string& callsign) {
    if (callsign.empty()) return;
    const DialogAnswer answer =
        ctx.ports.dialogs.Ask({"Delete " + callsign + "?", "DELETE", DialogButtons::OkCancel, DialogIcon::Question});
    if (answer != DialogAnswer::Ok) return;
    const std::optional<int> slot = ctx.flights.FindSlotByCallsign(callsign);
    if (!slot) return;
    ctx.flights.ClearSlot(*slot);

    RecordFlightEvent(ctx, FormatHHNN(ZuluNow(ctx.ports.clock)) + " DEL/ " + callsign);
}

}  // namespace

void cmdDelete_Click(StationContext& ctx) {
    if (ctx.screen.List1.current < 0) return;
    DeleteFlight(ctx, GetField(ctx.screen.List1.CurrentText(), 1, " "));
}

void cmdViewDelete_Click(StationContext& ctx) { DeleteFlight(ctx, ctx.screen.txtFlightnum.text); }

}  // namespace skua
