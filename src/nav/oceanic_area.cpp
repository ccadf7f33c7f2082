#include "oceanic_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wire/split.h"
#include "core/text.h"

namespace skua {

namespace {

constexpr double kNmPerDeg = 60.0;
// Margin of the box around the area beyond which nothing is within the band: half a degree
// is more than 2 NM at any latitude the area reaches.
constexpr double kNearMarginDeg = 0.5;
// A stretch shorter than this is not looked into for its depth.
constexpr double kSmallestStretchNm = 0.05;
constexpr int kDeepestSplit = 40;

double LonDeg(const Vec3& v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }

bool LonWithin(double lon, double lonMin, double lonMax) { return lon >= lonMin && lon <= lonMax; }

}  // namespace

OceanicArea::OceanicArea() : OceanicArea(OceanicAreasText()) {}

OceanicArea::OceanicArea(std::string_view outlines) {
    for (const std::string_view line : SplitAtLineEnds(outlines)) {
        if (line.empty() || line.front() == '#') continue;
        std::vector<GeoPoint> corners;
        const std::vector<std::string_view> words = GetFields(line, " ");
        for (size_t word = 1; word < words.size(); ++word) {
            const std::string_view point = words[word];
            corners.push_back({LeadingNumber(GetField(point, 1, ",")), LeadingNumber(GetField(point, 2, ","))});
        }
        if (corners.size() < 4) continue;
        Ring ring;
        for (size_t i = 1; i < corners.size(); ++i) {
            const GeoPoint& a = corners[i - 1];
            const GeoPoint& b = corners[i];
            if (a == b) continue;
            Edge edge{a, b, ToVector(a), ToVector(b), a.latDeg == b.latDeg, std::tan(a.latDeg * kRadiansPerDegree),
                      GreatCircleArc(a, b), std::min(a.lonDeg, b.lonDeg), std::max(a.lonDeg, b.lonDeg)};
            ring.push_back(edge);
        }
        m_rings.push_back(std::move(ring));
    }

    // An edge that another ring runs the other way is the border between two areas.
    auto shared = [&](const Edge& edge, const Ring& own) {
        for (const Ring& ring : m_rings) {
            if (&ring == &own) continue;
            for (const Edge& other : ring)
                if (other.a == edge.b && other.b == edge.a) return true;
        }
        return false;
    };
    bool first = true;
    for (const Ring& ring : m_rings) {
        for (const Edge& edge : ring) {
            if (shared(edge, ring)) continue;
            m_boundary.push_back(edge);
            LatLonBox box = edge.alongParallel ? LatLonBox{edge.a.latDeg, edge.a.latDeg, edge.lonMin, edge.lonMax}
                                               : edge.arc.Bounds();
            if (first) m_nearBox = box;
            first = false;
            m_nearBox = {std::min(m_nearBox.latMin, box.latMin), std::max(m_nearBox.latMax, box.latMax),
                         std::min(m_nearBox.lonMin, box.lonMin), std::max(m_nearBox.lonMax, box.lonMax)};
        }
    }
    m_nearBox.latMin -= kNearMarginDeg;
    m_nearBox.latMax += kNearMarginDeg;
    m_nearBox.lonMin -= kNearMarginDeg;
    m_nearBox.lonMax += kNearMarginDeg;
}

// A ray from `p` north along its meridian crosses the ring's edges an odd number of times
// when `p` lies inside. Latitudes are compared through their tangents, which grow with them.
bool OceanicArea::InsideRing(const Ring& ring, const Vec3& p, double lonDeg) {
    const double horizontal = std::hypot(p.x, p.y);
    if (horizontal == 0) return false;
    const double cosLon = p.x / horizontal, sinLon = p.y / horizontal, tanLat = p.z / horizontal;
    bool inside = false;
    for (const Edge& edge : ring) {
        if ((edge.a.lonDeg > lonDeg) == (edge.b.lonDeg > lonDeg)) continue;
        const Vec3& n = edge.arc.normal();
        const double edgeTanLat = edge.alongParallel ? edge.tanLat : -(n.x * cosLon + n.y * sinLon) / n.z;
        if (edgeTanLat > tanLat) inside = !inside;
    }
    return inside;
}

bool OceanicArea::InsideAny(const Vec3& p) const {
    const double lonDeg = LonDeg(p);
    return std::any_of(m_rings.begin(), m_rings.end(), [&](const Ring& ring) { return InsideRing(ring, p, lonDeg); });
}

double OceanicArea::DepthNm(const Vec3& p) const {
    const GeoPoint g = ToGeoPoint(p);
    double nearestNm = std::numeric_limits<double>::infinity();
    for (const Edge& edge : m_boundary) {
        double nm;
        if (edge.alongParallel && LonWithin(g.lonDeg, edge.lonMin, edge.lonMax)) {
            // The nearest point of a parallel lies on the same meridian.
            nm = std::abs(g.latDeg - edge.a.latDeg) * kNmPerDeg;
        } else if (!edge.alongParallel) {
            const Vec3& n = edge.arc.normal();
            const double offCircle = Dot(p, n);
            const Vec3 foot = p - offCircle * n;
            const bool abeam = Dot(Cross(edge.va, foot), n) >= 0 && Dot(Cross(foot, edge.vb), n) >= 0;
            nm = abeam ? std::asin(std::min(1.0, std::abs(offCircle))) * kNmPerRadian
                       : std::min(ArcNm(p, edge.va), ArcNm(p, edge.vb));
        } else {
            nm = std::min(ArcNm(p, edge.va), ArcNm(p, edge.vb));
        }
        nearestNm = std::min(nearestNm, nm);
    }
    return InsideAny(p) ? nearestNm : -nearestNm;
}

double OceanicArea::DepthNm(const GeoPoint& p) const { return DepthNm(ToVector(p)); }

bool OceanicArea::Contains(const GeoPoint& p) const {
    if (!m_nearBox.Overlaps({p.latDeg, p.latDeg, p.lonDeg, p.lonDeg})) return false;
    return DepthNm(p) >= -kBoundaryBandNm;
}

// Depth changes by no more than the distance moved, so between two points of known depth
// the arc can reach no deeper than half their sum plus half the distance between them.
bool OceanicArea::ReachesDeep(const GreatCircleArc& arc, double from, double depthFrom, double to, double depthTo,
                              int level) const {
    const double lengthNm = (to - from) * arc.lengthNm();
    if ((depthFrom + depthTo + lengthNm) / 2 <= kBoundaryBandNm) return false;
    if (lengthNm < kSmallestStretchNm || level >= kDeepestSplit) return false;
    const double middle = (from + to) / 2;
    const double depthMiddle = DepthNm(arc.At(middle));
    if (depthMiddle > kBoundaryBandNm) return true;
    return ReachesDeep(arc, from, depthFrom, middle, depthMiddle, level + 1) ||
           ReachesDeep(arc, middle, depthMiddle, to, depthTo, level + 1);
}

void OceanicArea::InsideParts(const GreatCircleArc& arc, std::vector<InsidePart>& parts) const {
    parts.clear();
    if (arc.angleRad() <= 0 || !m_nearBox.Overlaps(arc.Bounds())) return;

    // Where the arc meets the boundary; between two of these it is wholly in or out.
    std::vector<double> cuts{0, 1};
    for (const Edge& edge : m_boundary) {
        if (edge.alongParallel) {
            const ArcFractions met = arc.MeetsParallel(edge.a.latDeg);
            for (int i = 0; i < met.count; ++i)
                if (LonWithin(LonDeg(arc.At(met.at[i])), edge.lonMin, edge.lonMax)) cuts.push_back(met.at[i]);
        } else if (const std::optional<double> met = arc.Meets(edge.arc)) {
            cuts.push_back(*met);
        }
    }
    std::sort(cuts.begin(), cuts.end());

    for (size_t i = 1; i < cuts.size(); ++i) {
        const double from = cuts[i - 1], to = cuts[i];
        if ((to - from) * arc.lengthNm() < 1e-6 || !InsideAny(arc.At((from + to) / 2))) continue;
        if (!parts.empty() && parts.back().to == from)
            parts.back().to = to;
        else
            parts.push_back({from, to, false});
    }
    for (InsidePart& part : parts) {
        // A stretch ends on the boundary unless it ends where the arc does.
        const double depthFrom = part.from == 0 ? std::max(0.0, DepthNm(arc.from())) : 0;
        const double depthTo = part.to == 1 ? std::max(0.0, DepthNm(arc.to())) : 0;
        part.deep = depthFrom > kBoundaryBandNm || depthTo > kBoundaryBandNm ||
                    ReachesDeep(arc, part.from, depthFrom, part.to, depthTo, 0);
    }
}

}  // namespace skua
