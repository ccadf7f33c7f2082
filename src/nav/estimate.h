#pragma once
// The estimate for the next waypoint from the last one: great-circle distance flown at the
// flight's speed (no wind).
#include <string>

#include "core/ports.h"
#include "waypoint_resolver.h"

namespace skua {

// "hhnn" at `toName` for a flight over `fromName` at `fromTime` ("hhnn") at level `FL` and
// Mach `Mach`: the hours and minutes of `fromTime` and the travel time, each rounded to a
// whole minute (an exact half to the even neighbour), added to today's UTC midnight; only
// the time of day is kept, so an estimate past midnight wraps ("2350" + 25 min = "0015").
// "" when any text is empty, a fix has no position (an unknown `fromName` is reported and
// `toName` is then not looked up), or the speed is not above 0.
std::string EstimateZulu(WaypointResolver& resolver, Clock& clock, const std::string& fromName,
                         const std::string& fromTime, const std::string& toName, const std::string& FL,
                         const std::string& Mach);

}  // namespace skua
