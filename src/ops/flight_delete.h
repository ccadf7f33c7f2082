#pragma once
// Deleting a flight, from the main list ("DEL") or from the flight form ("DELETE"): the
// controller confirms, the flight's slot is cleared, " DEL/ " goes to the history and the
// log, and the main list is shown rebuilt.
#include "core/station_context.h"

namespace skua {

// The flight on the current line of the main list (also when another view is on screen).
void cmdDelete_Click(StationContext& ctx);
// The flight shown in the flight form.
void cmdViewDelete_Click(StationContext& ctx);

}  // namespace skua
