#include "course_offset.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dme.h"

namespace skua {

namespace {

using Vector = std::array<double, 3>;

constexpr double kNmPerRadian = 10800 / kPi;

Vector UnitVector(const GeoPoint& p) {
    const double lat = DegToRad(p.latDeg), lon = DegToRad(p.lonDeg);
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

std::optional<CourseOffset> OffsetFromCourse(const GeoPoint& from, const GeoPoint& to, const GeoPoint& position) {
    const Vector a = UnitVector(from), b = UnitVector(to), p = UnitVector(position);
    Vector normal = Cross(a, b);  // points to the left of the course
    const double length = std::sqrt(Dot(normal, normal));
    if (length < 1e-12) return std::nullopt;
    for (double& c : normal) c /= length;
    const Vector ahead = Cross(normal, a);  // the course's direction at `from`
    const double legRad = std::atan2(length, Dot(a, b));
    const double alongRad = std::atan2(Dot(p, ahead), Dot(p, a));
    const double leftRad = std::asin(std::clamp(Dot(p, normal), -1.0, 1.0));
    return CourseOffset{(alongRad - legRad) * kNmPerRadian, -leftRad * kNmPerRadian};
}

}  // namespace skua
