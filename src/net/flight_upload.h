#pragma once
// The flight record that travels between workstations: in every poll's upload and inside
// every handoff message, the same 16 fields in the same order.
#include <string>

#include "core/flight_store.h"
#include "core/record_layout.h"

namespace skua {

// The held flights (handoff state 0 or 2) in slot order, each as its flight record (the
// fields joined by "||") followed by "::"; "" when none is held.
std::string BuildFlightUpload(const FlightStore& flights);

}  // namespace skua
