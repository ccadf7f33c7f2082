#pragma once
// Where a flight's route crosses the oceanic area, for filling an oceanic clearance: from a
// published track, or from a flight plan's route as the network files it.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "nat_track.h"
#include "oceanic_area.h"
#include "waypoint_resolver.h"

namespace skua {

struct OceanicRoute {
    // The oceanic entry point and the two points after it, canonical names ("" past the
    // route's end).
    std::string entry, next, after;
    bool westbound = false;
    // Mach in hundredths ("85") of the last Mach group at or before the entry; "" if none.
    std::string mach;
    // The letter of the NAT track that the route names ("NATA", "NAT A"); "" if none.
    std::string track;
};

// A track's entry point (its first point that is an oceanic entry point or lies in the
// area) and the two points after it; westbound when the track ends further west than it
// begins. Points the lookup does not know are left out. None when no point is oceanic.
std::optional<OceanicRoute> TrackRoute(const NATTrack& track, const WaypointResolver& fixes, const OceanicArea& area);

// A flight plan's route ("N0490F350 BEXET DCT MALOT/M085F370 53N020W ... NATC ..."):
// speed and level groups, "DCT", airways, procedures and anything else the lookup does not
// know are passed over silently; "NATx" or "NAT x" stands for track x's points when `natLines`
// hold it. The entry is the first oceanic point, the exit the last; westbound when the exit
// lies further west. None when the route never enters the oceanic area.
std::optional<OceanicRoute> FlightPlanRoute(std::string_view route, const WaypointResolver& fixes,
                                            const OceanicArea& area, std::span<const std::string> natLines);

}  // namespace skua
