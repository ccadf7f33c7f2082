#include "course_offset.h"

#include <algorithm>
#include <cmath>

#include "sphere_vector.h"

namespace skua {

std::optional<CourseOffset> OffsetFromCourse(const GeoPoint& from, const GeoPoint& to, const GeoPoint& position) {
    const Vec3 a = ToVector(from), b = ToVector(to), p = ToVector(position);
    const Vec3 across = Cross(a, b);
    const double length = Length(across);
    if (length < 1e-12) return std::nullopt;
    const Vec3 left = (1.0 / length) * across;  // the pole of the course, on its left
    const Vec3 ahead = Cross(left, a);          // the course's direction at `from`
    const double legRad = std::atan2(length, Dot(a, b));
    const double alongRad = std::atan2(Dot(p, ahead), Dot(p, a));
    const double leftRad = std::asin(std::clamp(Dot(p, left), -1.0, 1.0));
    return CourseOffset{(alongRad - legRad) * kNmPerRadian, -leftRad * kNmPerRadian};
}

}  // namespace skua
