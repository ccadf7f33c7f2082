#pragma once
// The upload of a poll: the flights this controller holds, in the flight record's layout and
// the upload's envelope that the host reads.
#include <string>

#include "core/flight_store.h"
#include "core/record_layout.h"

namespace skua {

// The held flights (handoff state 0 or 2) in slot order; "" when none is held.
std::string BuildFlightUpload(const FlightStore& flights);

}  // namespace skua
