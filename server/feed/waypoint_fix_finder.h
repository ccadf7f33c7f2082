#pragma once
// The nearest fix of the workstation's own waypoint table, by great-circle distance, so
// that the host names the same fixes the controller's screen shows.
#include <vector>

#include "feed/fix_finder.h"

namespace skua::server {

class WaypointFixFinder : public FixFinder {
public:
    WaypointFixFinder();
    std::optional<NearbyFix> Nearest(double latitudeDeg, double longitudeDeg, double withinNm) const override;

private:
    struct Fix {
        std::string name;
        double latDeg;
        double lonDeg;
    };
    std::vector<Fix> m_fixes;
};

}  // namespace skua::server
