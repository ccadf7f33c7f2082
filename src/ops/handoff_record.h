#pragma once
// The flight shown in the flight form as one record, kept for a handoff to another
// controller: the handoff record (the flight record and HandoffFacility), each field
// followed by "||" and cleaned like every other record's.
#include <string>

#include "core/flight_store.h"

namespace skua {

std::string HandoffRecord(const FlightSlot& f);

}  // namespace skua
