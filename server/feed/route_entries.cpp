/*
 * Caches route entries across two feed reads and builds the callsign-sorted list of pilots inside
 * the box. BoxPositions asks Of for each pilot's route, then calls EndRead once. As a result, a
 * route not met in a whole read drops out of the cache.
 */
#include "feed/route_entries.h"

#include <algorithm>

namespace skua::server {

const RouteEntry& RouteEntries::Of(const std::string& route) {
    if (const auto found = m_current.find(route); found != m_current.end()) return found->second;
    if (const auto known = m_previous.find(route); known != m_previous.end())
        return m_current.emplace(route, std::move(known->second)).first->second;
    // The reader runs only for a route seen in neither this read nor the last.
    return m_current.emplace(route, m_reader(route)).first->second;
}

void RouteEntries::EndRead() {
    m_previous = std::move(m_current);
    // A moved-from map is only valid in an unspecified state, so it is cleared.
    m_current.clear();
}

std::vector<NetworkPosition> BoxPositions(const PilotIndex& pilots, RouteEntries* entries) {
    std::vector<NetworkPosition> positions;
    for (const auto& [key, pilot] : pilots.Pilots()) {
        if (!PositionsBox::Contains(pilot.latitudeDeg, pilot.longitudeDeg)) continue;
        NetworkPosition& position = positions.emplace_back();
        position.callsign = pilot.callsign;
        position.latDeg = pilot.latitudeDeg;
        position.lonDeg = pilot.longitudeDeg;
        position.altitudeFt = pilot.altitudeFt;
        position.groundSpeedKt = pilot.groundspeedKt;
        position.headingDeg = pilot.headingDeg;
        position.positionTime = pilot.lastUpdated;
        // Without a reader or a filed route, the entry fields keep their defaults.
        if (!entries || pilot.route.empty()) continue;
        const RouteEntry& entry = entries->Of(pilot.route);
        position.entryPoint = entry.point;
        position.hasCrossing = entry.hasCrossing;
        position.crossingLatDeg = entry.crossingLatDeg;
        position.crossingLonDeg = entry.crossingLonDeg;
    }
    // Each call counts as one feed read for the cache.
    if (entries) entries->EndRead();
    // Sorted so the order does not follow the hash map's order.
    std::sort(positions.begin(), positions.end(),
              [](const NetworkPosition& a, const NetworkPosition& b) { return a.callsign < b.callsign; });
    return positions;
}

}  // namespace skua::server
