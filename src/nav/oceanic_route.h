#pragma once
// A route read as a controller reads it: a path of great-circle segments between its known
// points, and where that path crosses into and out of the oceanic area. Used to fill an
// oceanic clearance from a flight plan or a published track, and to find where each pilot
// on the network enters the area.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geo_point.h"
#include "nat_track.h"
#include "oceanic_area.h"
#include "waypoint_resolver.h"

namespace skua {

struct PathPoint {
    std::string name;  // canonical ("MALOT", "5320", "5530/20")
    GeoPoint position;
    bool markedEntry = false;  // an oceanic entry point of the fix data
    size_t word = 0;           // the route word it comes from (a track's points: the track word)
};

struct OceanicRoute {
    static constexpr size_t kNoWord = std::numeric_limits<size_t>::max();

    // The known points in order, a point equal to the one before it left out.
    std::vector<PathPoint> path;
    // Indices into `path`; no entry when the path never enters the area, and then no exit.
    std::optional<size_t> entry, exit;
    // Where the path first crosses into the area (its first point when that lies on the
    // boundary); none when it starts deeper inside or enters only at a marked entry point.
    std::optional<GeoPoint> crossingIn;
    // West when the exit lies further west than the entry (when they are one point, the
    // last point further west than the first); none without an entry or with one point.
    std::optional<bool> westbound;
    // Mach in hundredths ("85") of the last Mach group at or before the entry, else of the
    // first after it; "" when none.
    std::string mach;
    // The letter of the route's first track word ("NATC", "NAT C"), "" when none, and
    // whether the track is loaded (its points are then in the path).
    std::string track;
    bool trackLoaded = false;
    // The first track word whose track is not loaded: the path knows nothing after it for
    // certain, so no point of a later word is handed out as a next point.
    size_t unloadedTrackWord = kNoWord;

    // The names of the entry point and of up to `count - 1` points after it, stopping before
    // a point that comes after a track word whose track is not loaded; empty without entry.
    std::vector<std::string> FromEntry(size_t count) const;
};

// A flight plan's route ("N0490F350 BEXET DCT MALOT/M085F370 53N020W ... NATC ..."): speed
// and level groups, "DCT", airways, procedures and anything else the lookup does not know
// are passed over silently; a track word stands for the points of its track when `tracks`
// hold it.
OceanicRoute ReadFlightPlanRoute(std::string_view route, const WaypointResolver& fixes, const OceanicArea& area,
                                 const LoadedTracks& tracks);

// A published track's own points, read by the same rules.
OceanicRoute ReadTrackRoute(const std::vector<std::string>& points, const WaypointResolver& fixes,
                            const OceanicArea& area);

}  // namespace skua
