#pragma once
// Where each pilot's filed route enters the oceanic area, read once per route: a route read
// at one feed read is taken from the last one at the next, since filed routes rarely change
// between reads.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "feed/pilot_index.h"

namespace skua::server {

struct RouteEntry {
    std::string point;  // the entry point; "" when the route does not enter the area
    bool hasCrossing = false;
    double crossingLatDeg = 0, crossingLonDeg = 0;  // where the path first crosses into the area
};

// Reads a filed route as a path.
using RouteEntryReader = std::function<RouteEntry(std::string_view route)>;

class RouteEntries {
public:
    explicit RouteEntries(RouteEntryReader reader) : m_reader(std::move(reader)) {}

    // The entry of `route`, read now unless the last or this read has read it already.
    const RouteEntry& Of(const std::string& route);
    // Ends a feed read: routes not met during it are forgotten at the end of the next.
    void EndRead();

private:
    RouteEntryReader m_reader;
    std::unordered_map<std::string, RouteEntry> m_current;
    std::unordered_map<std::string, RouteEntry> m_previous;
};

// The pilots inside the North Atlantic box, by callsign, with the entries of their routes
// (none without a reader).
std::vector<NetworkPosition> BoxPositions(const PilotIndex& pilots, RouteEntries* entries);

}  // namespace skua::server
