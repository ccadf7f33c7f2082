#pragma once
// Filling the oceanic part of a new flight's clearance from what is already known of its
// route, so the controller does not retype it: from a published track, or from the flight
// plan that a callsign search brought. Route points go into the boxes in canonical form.
#include "core/station_context.h"
#include "nav/oceanic_area.h"
#include "nav/waypoint_resolver.h"

namespace skua {

// The track box of a new flight changed. When it holds one track letter of the loaded track
// message and neither the reporting nor the next point is typed yet: the track's entry point
// and the two points after it into the route boxes, and the direction of the track.
void txtTrack_Change(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area);

// A callsign search filled the route box of a new flight: the entry point, the two points
// after it, the direction, the Mach and the track letter read from the route, each only
// into a box (or a pair of direction buttons) still empty. A route that never enters the
// oceanic area fills nothing and says so in the history.
void FillFromFlightPlan(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area);

}  // namespace skua
