#pragma once
// The flight shown in the flight form as one record, kept for a handoff to another
// controller: Flightnum, WPT1, WPT1Z, FL, Mach, WPT2, WPT2Z, WPT3, EastWest, Inbound ("0"
// or "1"), Fplan, Track, SELCAL, OrigDest, EQPT, Notes, HandoffFacility, each followed by
// "||". Fields go in as stored: what the form stores never holds a separator.
#include <string>

#include "core/flight_store.h"

namespace skua {

std::string HandoffRecord(const FlightSlot& f);

}  // namespace skua
