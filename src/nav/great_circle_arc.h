#pragma once
// A great-circle arc between two positions, the shorter way round, with its plane and its
// direction of travel worked out once.
#include <optional>

#include "core/geo_point.h"
#include "sphere_vector.h"

namespace skua {

// The latitudes and longitudes an arc or an area spans, degrees; the longitudes may run past
// 180 east when the arc crosses that meridian.
struct LatLonBox {
    double latMin = 0, latMax = 0, lonMin = 0, lonMax = 0;
    bool Overlaps(const LatLonBox& other) const;
};

// Up to two places along an arc, as fractions of its length.
struct ArcFractions {
    int count = 0;
    double at[2] = {0, 0};
};

class GreatCircleArc {
public:
    GreatCircleArc() = default;
    GreatCircleArc(const GeoPoint& from, const GeoPoint& to);
    GreatCircleArc(const Vec3& from, const Vec3& to);

    const Vec3& from() const { return m_from; }
    const Vec3& to() const { return m_to; }
    // Unit normal of the arc's plane (from x to): a point p is left of the arc when
    // Dot(p, normal) > 0. Zero for an arc of no length.
    const Vec3& normal() const { return m_normal; }
    double angleRad() const { return m_angleRad; }
    double lengthNm() const { return m_angleRad * kNmPerRadian; }

    // The point `fraction` of the way along (0 = from, 1 = to).
    Vec3 At(double fraction) const;
    // How far along the arc's great circle a point of it lies, as a fraction of the arc's
    // length: in [0, 1] on the arc, outside it on the rest of the circle.
    double FractionOf(const Vec3& onCircle) const;
    // Where the arc meets the parallel `latDeg`: none, one or two fractions within the arc.
    ArcFractions MeetsParallel(double latDeg) const;
    // Where the arc meets `other` within both arcs, as a fraction along this arc; none when
    // they do not meet or lie on one great circle.
    std::optional<double> Meets(const GreatCircleArc& other) const;
    // The span of the arc, its northernmost and southernmost points included.
    LatLonBox Bounds() const;

private:
    Vec3 m_from, m_to, m_normal;
    Vec3 m_tangent;  // unit direction of travel at m_from
    double m_angleRad = 0;
};

}  // namespace skua
