#pragma once
// Skies for the navigation benchmarks, laid out like the organised tracks of a busy day:
// westbound flights on tracks one degree of latitude apart, with waypoints every ten degrees
// of longitude, about nine minutes in trail, at Mach 0.80 to 0.84.
#include "core/flight_store.h"

namespace skua::bench {

// `count` flights spread over the oceanic area (5W to 70W, tracks from 35N northward), cycling through `levels`
// flight levels from FL290 up; each at its present position, course to its next track
// waypoint, with last and next fixes and times as a clearance would leave them.
void FillTrackDay(FlightStore& flights, int count, int levels);

// `tracks` tracks of `perTrack` flights each at FL350, `trailNm` apart along the track.
void FillInTrailStreams(FlightStore& flights, int tracks, int perTrack, double trailNm);

}  // namespace skua::bench
