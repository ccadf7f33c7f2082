#include "oceanic_area.h"

#include <algorithm>
#include <cmath>

#include "core/record_layout.h"
#include "core/text.h"
#include "dme.h"

namespace skua {

namespace {

constexpr double kOnBoundaryNm = 2.0;
constexpr double kNmPerDeg = 60.0;

// Crossings of a ray from `p` towards the east with the ring's edges, latitude as y and
// longitude as x: odd when `p` lies inside.
bool Inside(const std::vector<GeoPoint>& ring, const GeoPoint& p) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const GeoPoint& a = ring[i];
        const GeoPoint& b = ring[j];
        if ((a.latDeg > p.latDeg) == (b.latDeg > p.latDeg)) continue;
        const double crossLon = a.lonDeg + (p.latDeg - a.latDeg) / (b.latDeg - a.latDeg) * (b.lonDeg - a.lonDeg);
        if (p.lonDeg < crossLon) inside = !inside;
    }
    return inside;
}

// Distance in NM from `p` to the edge a-b, on a plane tangent at `p`: exact enough over the
// few miles that matter here.
double EdgeDistanceNm(const GeoPoint& p, const GeoPoint& a, const GeoPoint& b) {
    const double lonScale = kNmPerDeg * std::cos(DegToRad(p.latDeg));
    const double ax = (a.lonDeg - p.lonDeg) * lonScale, ay = (a.latDeg - p.latDeg) * kNmPerDeg;
    const double bx = (b.lonDeg - p.lonDeg) * lonScale, by = (b.latDeg - p.latDeg) * kNmPerDeg;
    const double dx = bx - ax, dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0 ? std::clamp(-(ax * dx + ay * dy) / lengthSquared, 0.0, 1.0) : 0.0;
    return std::hypot(ax + t * dx, ay + t * dy);
}

bool NearBoundary(const std::vector<GeoPoint>& ring, const GeoPoint& p) {
    for (size_t i = 1; i < ring.size(); ++i)
        if (EdgeDistanceNm(p, ring[i - 1], ring[i]) <= kOnBoundaryNm) return true;
    return false;
}

}  // namespace

OceanicArea::OceanicArea() : OceanicArea(OceanicAreasText()) {}

OceanicArea::OceanicArea(std::string_view outlines) {
    for (const std::string_view line : SplitAtLineEnds(outlines)) {
        if (line.empty() || line.front() == '#') continue;
        std::vector<GeoPoint> ring;
        const std::vector<std::string_view> words = GetFields(line, " ");
        for (size_t word = 1; word < words.size(); ++word) {
            const std::string_view point = words[word];
            ring.push_back({LeadingNumber(GetField(point, 1, ",")), LeadingNumber(GetField(point, 2, ","))});
        }
        if (ring.size() >= 3) m_rings.push_back(std::move(ring));
    }
}

bool OceanicArea::Contains(const GeoPoint& p) const {
    return std::any_of(m_rings.begin(), m_rings.end(),
                       [&](const std::vector<GeoPoint>& ring) { return Inside(ring, p) || NearBoundary(ring, p); });
}

}  // namespace skua
