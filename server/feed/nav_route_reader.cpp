/*
 * Builds a route reader that runs ReadFlightPlanRoute over one default-built set of fixes, oceanic
 * area and tracks, keeping only the entry point's name and where the path first crosses into the
 * area.
 */
#include "feed/nav_route_reader.h"

#include <memory>

#include "nav/oceanic_route.h"

namespace skua::server {

RouteEntryReader NavRouteEntryReader() {
    struct Reading {
        WaypointResolver fixes{[](const std::string&) {}};
        OceanicArea area;
        LoadedTracks tracks;
    };
    // Held through a shared_ptr, so every copy of the returned reader uses this one set.
    auto reading = std::make_shared<const Reading>();
    return [reading](std::string_view route) {
        const OceanicRoute read = ReadFlightPlanRoute(route, reading->fixes, reading->area, reading->tracks);
        RouteEntry entry;
        if (!read.entry) return entry;
        entry.point = read.path[*read.entry].name;
        if (read.crossingIn) {
            entry.hasCrossing = true;
            entry.crossingLatDeg = read.crossingIn->latDeg;
            entry.crossingLonDeg = read.crossingIn->lonDeg;
        }
        return entry;
    };
}

}  // namespace skua::server
