#include "feed/waypoint_fix_finder.h"

#include <algorithm>

#include "core/text.h"
#include "nav/dme.h"
#include "nav/waypoint_table.h"

namespace skua::server {

WaypointFixFinder::WaypointFixFinder() {
    for (const std::string_view row : kWaypointTable) {
        std::string name = GetField(row, 1, ",");
        // A lookup stops at a name's first row: a later row of the same name is never used.
        if (std::any_of(m_fixes.begin(), m_fixes.end(), [&](const Fix& f) { return f.name == name; })) continue;
        m_fixes.push_back(
            Fix{std::move(name), LeadingNumber(GetField(row, 2, ",")), LeadingNumber(GetField(row, 3, ","))});
    }
}

std::optional<NearbyFix> WaypointFixFinder::Nearest(double latitudeDeg, double longitudeDeg, double withinNm) const {
    std::optional<NearbyFix> nearest;
    for (const Fix& fix : m_fixes) {
        const double distanceNm = GreatCircleDistance(latitudeDeg, longitudeDeg, fix.latDeg, fix.lonDeg);
        if (distanceNm <= withinNm && (!nearest || distanceNm < nearest->distanceNm))
            nearest = NearbyFix{fix.name, distanceNm};
    }
    return nearest;
}

}  // namespace skua::server
