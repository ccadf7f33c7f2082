#pragma once
// The flight record that travels between workstations: in every poll's upload and inside
// every handoff message, the same 16 fields in the same order.
#include <array>
#include <string>

#include "core/flight_store.h"
#include "core/record_layout.h"

namespace skua {

// Flightnum, WPT1, WPT1Z, FL, Mach, WPT2, WPT2Z, WPT3, EastWest, Inbound (0 or 1), Fplan,
// Track, SELCAL, OrigDest, EQPT, Notes.
extern const std::array<RecordField, 16> kFlightRecord;

// The held flights (handoff state 0 or 2) in slot order, each as its 16 fields joined by
// "||" and followed by "::"; "" when none is held.
std::string BuildFlightUpload(const FlightStore& flights);

}  // namespace skua
