#pragma once
// The colour of a flight's circle and tag on the plot, before a conflict's red: magenta
// while its position report is overdue (which outweighs the selection), yellow while it is
// the selected flight, else green. One rule for the redraw and for the mouse, so that an
// overdue flight stays magenta between redraws too.
#include <cstdint>

#include "core/date_time.h"
#include "core/flight_store.h"
#include "core/station_context.h"

namespace skua {

uint32_t FlightColour(const StationContext& ctx, const FlightSlot& f, const DateTime& utc, bool selected);

// The same at the clock's present time.
uint32_t FlightColourNow(const StationContext& ctx, const FlightSlot& f, bool selected);

}  // namespace skua
