/*
 * Measures positions against a great-circle leg with unit vectors. The leg's pole, its direction
 * at the start, and its length are worked out once, and each position then costs two angles.
 */
#include "course_offset.h"

#include <algorithm>
#include <cmath>

namespace skua {

std::optional<CourseLeg> CourseLeg::Between(const GeoPoint& from, const GeoPoint& to) {
    const Vec3 a = ToVector(from), b = ToVector(to);
    const Vec3 across = Cross(a, b);
    const double length = Length(across);
    // A near-zero cross product, from coincident or opposite points, leaves no single great
    // circle.
    if (length < 1e-12) return std::nullopt;
    CourseLeg leg;
    leg.m_from = a;
    leg.m_left = (1.0 / length) * across;
    leg.m_ahead = Cross(leg.m_left, a);
    // The atan2 of sine and cosine stays accurate on short legs.
    leg.m_legRad = std::atan2(length, Dot(a, b));
    return leg;
}

CourseOffset CourseLeg::OffsetOf(const GeoPoint& position) const {
    const Vec3 p = ToVector(position);
    const double alongRad = std::atan2(Dot(p, m_ahead), Dot(p, m_from));
    const double leftRad = std::asin(std::clamp(Dot(p, m_left), -1.0, 1.0));
    // The leg's length is subtracted so that 0 falls at the next point. The left angle is negated
    // so that right is positive.
    return {(alongRad - m_legRad) * kNmPerRadian, -leftRad * kNmPerRadian};
}

std::optional<CourseOffset> OffsetFromCourse(const GeoPoint& from, const GeoPoint& to, const GeoPoint& position) {
    const std::optional<CourseLeg> leg = CourseLeg::Between(from, to);
    if (!leg) return std::nullopt;
    return leg->OffsetOf(position);
}

}  // namespace skua
