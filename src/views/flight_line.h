#pragma once
// The line of one flight in the main list and the alphabetical list:
//   callsign(8)  waypoint(5)  time(4)  level(4)  Mach(4)  flags(5)[  notes]
// e.g. "TST123    50/30  1234  F350  M082  AW..." (40 characters without notes).
#include <string>

#include "core/flight_store.h"

namespace skua {

// Flag 2 of a flight whose direction is not known: "?" in the level groups of the main
// list, a blank in its lower section and in the alphabetical list.
inline constexpr char kUnknownDirectionInLevelGroup = '?';
inline constexpr char kUnknownDirectionElsewhere = ' ';

// The five flags, in order: route (track letter, "." without a track, "*" for a random
// route "RR..." or a level outside 290..410), direction, "i" inbound, handoff state
// (". P r s"), "«" when the probe found a conflict; "." where a flag is not raised.
std::string FlightFlags(const FlightSlot& f, char unknownDirection);

std::string FlightLine(const FlightSlot& f, char unknownDirection);

// The lowest and highest levels of the organised track system: a flight outside them
// (or without a level) is flagged and listed in the lower section of the main list.
inline constexpr int kLowestTrackLevel = 290;
inline constexpr int kHighestTrackLevel = 410;

}  // namespace skua
