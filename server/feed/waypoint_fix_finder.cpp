/*
 * Copies the built-in fixes into a list at construction and answers Nearest by a linear scan of
 * great-circle distances to every fix.
 */
#include "feed/waypoint_fix_finder.h"

#include "nav/builtin_fixes.h"
#include "nav/dme.h"

namespace skua::server {

WaypointFixFinder::WaypointFixFinder() {
    for (const NamedFix& fix : BuiltInFixes())
        m_fixes.push_back(Fix{std::string(fix.name), fix.position.latDeg, fix.position.lonDeg});
}

std::optional<NearbyFix> WaypointFixFinder::Nearest(double latitudeDeg, double longitudeDeg, double withinNm) const {
    std::optional<NearbyFix> nearest;
    for (const Fix& fix : m_fixes) {
        const double distanceNm = GreatCircleDistanceNm({latitudeDeg, longitudeDeg}, {fix.latDeg, fix.lonDeg});
        // A fix exactly at withinNm counts. The strict < keeps the earlier fix in table order on a
        // tie.
        if (distanceNm <= withinNm && (!nearest || distanceNm < nearest->distanceNm))
            nearest = NearbyFix{fix.name, distanceNm};
    }
    return nearest;
}

}  // namespace skua::server
