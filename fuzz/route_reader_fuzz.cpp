// Feeds arbitrary bytes to the route reading, as a pilot's filed route reaches the host from
// the network's feed and the workstation from a flight plan: the first line is read as the
// day's track message, the rest as the route. Whatever the text, the reading must hold
// together: its entry, exit and crossing belong to its path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nav/oceanic_area.h"
#include "nav/oceanic_route.h"
#include "nav/waypoint_resolver.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckReading(const skua::OceanicRoute& route) {
    Check(!route.exit || route.entry);
    if (route.entry) Check(*route.entry < route.path.size());
    if (route.exit) Check(*route.exit < route.path.size() && *route.exit >= *route.entry);
    Check(!route.westbound || route.entry);
    Check(route.FromEntry(3).size() <= 3);
    Check(!route.crossingIn || route.entry);
    for (size_t i = 1; i < route.path.size(); ++i) Check(route.path[i].name != route.path[i - 1].name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const skua::OceanicArea area;
    static skua::WaypointResolver fixes{[](const std::string&) {}};

    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const size_t lineEnd = text.find('\n');
    const std::vector<std::string> trackLines{std::string(text.substr(0, lineEnd))};
    const skua::LoadedTracks tracks{trackLines};
    const std::string_view route = lineEnd == std::string_view::npos ? text : text.substr(lineEnd + 1);

    CheckReading(skua::ReadFlightPlanRoute(route, fixes, area, tracks));
    return 0;
}
