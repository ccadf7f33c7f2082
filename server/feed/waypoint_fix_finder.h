#pragma once
// The nearest of the fixes built into the workstation (the table of the oceanic area and
// today's entry, exit and landfall fixes), by great-circle distance, so that the host names
// the same fixes the controller's screen shows.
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
