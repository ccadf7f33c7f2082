#pragma once
// The oceanic airspace a clearance is for: the Gander oceanic (CZQO) and Shanwick oceanic
// (EGGX) control areas together, from their published outlines (resources/navdata/
// oceanic_areas.txt, built in). An edge between two corners of equal latitude runs along
// that parallel, every other edge is the great circle between its corners; the edge the two
// areas share is no boundary. West of 50W the outline is the meridian 50W.
#include <string_view>
#include <vector>

#include "core/geo_point.h"
#include "great_circle_arc.h"

namespace skua {

// A stretch of a great-circle arc inside the area, as fractions of the arc's length.
struct InsidePart {
    double from = 0, to = 0;
    bool deep = false;  // it reaches more than kBoundaryBandNm inside
};

class OceanicArea {
public:
    // How far from the boundary a position still counts as on it: a point this close is in
    // the area, and a path must come deeper than this to enter it.
    static constexpr double kBoundaryBandNm = 2.0;

    // The built-in outlines.
    OceanicArea();
    // Outlines in the built-in format: "#" comment lines, then one closed ring a line,
    // "<ID> lat,lon lat,lon ..." in decimal degrees.
    explicit OceanicArea(std::string_view outlines);

    // Inside the area, or within kBoundaryBandNm of its boundary.
    bool Contains(const GeoPoint& p) const;
    // Distance to the boundary in NM, positive inside, negative outside.
    double DepthNm(const GeoPoint& p) const;
    // The stretches of the arc inside the area, in order along it, into `parts` (emptied
    // first, so one vector serves many arcs without allocating).
    void InsideParts(const GreatCircleArc& arc, std::vector<InsidePart>& parts) const;

private:
    struct Edge {
        GeoPoint a, b;
        Vec3 va, vb;
        bool alongParallel = false;
        double tanLat = 0;        // of a parallel edge
        GreatCircleArc arc;       // of any other
        double lonMin = 0, lonMax = 0;
    };
    using Ring = std::vector<Edge>;

    static bool InsideRing(const Ring& ring, const Vec3& p, double lonDeg);
    bool InsideAny(const Vec3& p) const;
    double DepthNm(const Vec3& p) const;
    bool ReachesDeep(const GreatCircleArc& arc, double from, double depthFrom, double to, double depthTo, int level) const;

    std::vector<Ring> m_rings;
    std::vector<Edge> m_boundary;  // every edge but those the rings share
    LatLonBox m_nearBox;           // every position within the band lies in it
};

// The built-in outlines.
std::string_view OceanicAreasText();

}  // namespace skua
