#pragma once
// Filling the oceanic part of a new flight's clearance from what is already known of its
// route, so the controller does not retype it: from a published track, or from the flight
// plan that a callsign search brought. Route points go into the boxes in canonical form, and
// only into boxes still empty.
#include "core/station_context.h"
#include "nav/oceanic_area.h"
#include "nav/waypoint_resolver.h"

namespace skua {

// The track box of a new flight changed. When it holds one track letter of the loaded track
// message and the next point is not typed yet: the track's entry point and the two points
// after it into the route boxes still empty, and the direction of the track unless one is
// chosen.
void txtTrack_Change(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area);

// A callsign search filled the route box of a new flight: the entry point where the route
// crosses into the oceanic area, the two points after it, the direction, the Mach and the
// track letter, each only into a box (or a pair of direction buttons) still empty. The
// history says when the flight has no flight plan, when its track is not loaded (the boxes
// then stop at the track word) and when its route never enters the oceanic area.
void FillFromFlightPlan(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area);

}  // namespace skua
