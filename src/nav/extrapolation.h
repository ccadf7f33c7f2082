#pragma once
// Where each flight is now: every second, the course from its last reported fix to its next
// fix, and the point it has reached on that course from the report time at its speed.
#include "core/flight_store.h"
#include "core/ports.h"
#include "waypoint_resolver.h"

namespace skua {

// For every flight with both fixes: `Course` (initial great-circle course WPT1 -> WPT2),
// `EastWest` (west when the course is above 180, else east) and, when it has Mach, report
// time and level, `PosLat`/`PosLon` at (now - report time) x speed from WPT1 along the
// course (behind WPT1 when the report time is later in the day than now; seconds are not
// counted). A flight whose fix cannot be resolved or whose arithmetic fails keeps every one
// of these fields as it was.
void ExtrapolatePositions(FlightStore& flights, WaypointResolver& resolver, Clock& clock);

}  // namespace skua
