#pragma once
// The oceanic airspace a clearance is for: the Gander oceanic (CZQO) and Shanwick oceanic
// (EGGX) control areas, from their published outlines (resources/navdata/oceanic_areas.txt,
// built in).
#include <string_view>
#include <vector>

#include "core/geo_point.h"

namespace skua {

class OceanicArea {
public:
    // The built-in outlines.
    OceanicArea();
    // Outlines in the built-in format: "#" comment lines, then one closed ring a line,
    // "<ID> lat,lon lat,lon ..." in decimal degrees.
    explicit OceanicArea(std::string_view outlines);

    // Inside either area, or within 2 NM of its boundary (an entry point lies on it).
    bool Contains(const GeoPoint& p) const;

private:
    std::vector<std::vector<GeoPoint>> m_rings;
};

// The built-in outlines.
std::string_view OceanicAreasText();

}  // namespace skua
