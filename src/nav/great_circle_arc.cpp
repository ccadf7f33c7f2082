/*
 * Works on unit vectors: the constructor stores the endpoints, the plane normal and the travel
 * direction at the start, and At rotates m_from toward m_tangent by a fraction of m_angleRad.
 * FractionOf inverts At by measuring the signed angle about the normal; MeetsParallel, Meets and
 * Bounds are built on it and share its rule that fractions outside [0, 1] lie off the arc. For an
 * arc of zero length MeetsParallel and Meets find nothing and Bounds spans only the endpoints.
 */
#include "great_circle_arc.h"

#include <algorithm>

namespace skua {

namespace {

double LatDeg(const Vec3& v) { return std::atan2(v.z, std::hypot(v.x, v.y)) / kRadiansPerDegree; }

// Closed intervals: spans touching at one edge overlap.
bool SpansOverlap(double aMin, double aMax, double bMin, double bMax) { return aMin <= bMax && bMin <= aMax; }

}  // namespace

// Latitudes need plain overlap; longitudes are also shifted a turn, so a box from 170 to 190 meets
// one from -175 to -165.
bool LatLonBox::Overlaps(const LatLonBox& other) const {
    if (!SpansOverlap(latMin, latMax, other.latMin, other.latMax)) return false;
    // Longitudes are compared as they are and a turn either way, for spans past 180 east.
    for (const double turn : {-360.0, 0.0, 360.0})
        if (SpansOverlap(lonMin + turn, lonMax + turn, other.lonMin, other.lonMax)) return true;
    return false;
}

GreatCircleArc::GreatCircleArc(const GeoPoint& from, const GeoPoint& to) : GreatCircleArc(ToVector(from), ToVector(to)) {}

GreatCircleArc::GreatCircleArc(const Vec3& from, const Vec3& to)
    : m_from(from), m_to(to), m_normal(Unit(Cross(from, to))), m_angleRad(AngleRad(from, to)) {
    // Normal x from, both unit and perpendicular, is a unit vector in the arc's plane pointing
    // from m_from toward m_to.
    m_tangent = Cross(m_normal, m_from);
}

Vec3 GreatCircleArc::At(double fraction) const {
    const double angle = fraction * m_angleRad;
    // Rotation within the plane: fraction 0.5 of a 90-degree arc gives cos 45 x from + sin 45 x
    // tangent; fractions beyond [0, 1] continue round the circle.
    return std::cos(angle) * m_from + std::sin(angle) * m_tangent;
}

double GreatCircleArc::FractionOf(const Vec3& onCircle) const {
    if (m_angleRad <= 0) return 0;
    // atan2 gives the signed angle in (-pi, pi], so a point just behind the start comes out
    // slightly negative rather than near 2 pi.
    return std::atan2(Dot(Cross(m_from, onCircle), m_normal), Dot(m_from, onCircle)) / m_angleRad;
}

ArcFractions GreatCircleArc::MeetsParallel(double latDeg) const {
    ArcFractions found;
    if (m_angleRad <= 0) return found;
    // Along the circle z(t) = from.z cos t + tangent.z sin t = r cos(t - t0).
    const double r = std::hypot(m_from.z, m_tangent.z);
    if (r <= 0) return found;
    // c is cos(t - t0) where z equals sin(lat); beyond +-1 the circle never reaches that latitude.
    const double c = std::sin(latDeg * kRadiansPerDegree) / r;
    if (c < -1 || c > 1) return found;
    const double t0 = std::atan2(m_tangent.z, m_from.z), spread = std::acos(c);
    // Each solution is wrapped to [0, 2 pi) and kept only within the arc; the second is skipped
    // when equal to the first, as when spread is 0 and the circle just touches the parallel.
    for (double t : {t0 - spread, t0 + spread}) {
        t = std::fmod(t, 2 * std::numbers::pi);
        if (t < 0) t += 2 * std::numbers::pi;
        if (t <= m_angleRad && (found.count == 0 || found.at[0] != t / m_angleRad)) found.at[found.count++] = t / m_angleRad;
    }
    return found;
}

std::optional<double> GreatCircleArc::Meets(const GreatCircleArc& other) const {
    const Vec3 line = Cross(m_normal, other.m_normal);
    // Parallel normals mean one great circle or an arc of no length; the tolerance also rejects
    // nearly parallel planes.
    if (Length(line) < 1e-12) return std::nullopt;
    const Vec3 point = Unit(line);
    // The two planes cross at two opposite points; the first lying within both arcs is returned.
    for (const Vec3& candidate : {point, -1.0 * point}) {
        const double here = FractionOf(candidate), there = other.FractionOf(candidate);
        if (here >= 0 && here <= 1 && there >= 0 && there <= 1) return here;
    }
    return std::nullopt;
}

LatLonBox GreatCircleArc::Bounds() const {
    const GeoPoint a = ToGeoPoint(m_from), b = ToGeoPoint(m_to);
    double lonDelta = b.lonDeg - a.lonDeg;
    // The longitude change goes the short way: from 170 to -170 gives lonDelta 20, so the box runs
    // 170 to 190.
    if (lonDelta > 180) lonDelta -= 360;
    if (lonDelta < -180) lonDelta += 360;
    LatLonBox box{std::min(a.latDeg, b.latDeg), std::max(a.latDeg, b.latDeg), std::min(a.lonDeg, a.lonDeg + lonDelta),
                  std::max(a.lonDeg, a.lonDeg + lonDelta)};
    // The circle's northernmost and southernmost points, where the arc passes them.
    const Vec3 north = Unit(Vec3{0, 0, 1} - m_normal.z * m_normal);
    if (Length(north) == 0) return box;  // the equator
    for (const Vec3& top : {north, -1.0 * north}) {
        const double along = FractionOf(top);
        // Only extremes between the endpoints widen the box; elsewhere the endpoint latitudes
        // already bound it.
        if (m_angleRad <= 0 || along < 0 || along > 1) continue;
        const double lat = LatDeg(top);
        box.latMin = std::min(box.latMin, lat);
        box.latMax = std::max(box.latMax, lat);
        // Over a pole every longitude is passed.
        if (std::abs(lat) > 89) box.lonMin = -180, box.lonMax = 180;
    }
    return box;
}

}  // namespace skua
