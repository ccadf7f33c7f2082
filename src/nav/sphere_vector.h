#pragma once
// Positions as unit vectors from the earth's centre, for exact great-circle geometry: x
// towards 0N 0E, y towards 0N 90E, z towards the north pole. One nautical mile is one
// minute of arc, as everywhere in the workstation's navigation.
#include <cmath>
#include <numbers>

#include "core/geo_point.h"

namespace skua {

inline constexpr double kNmPerRadian = 10800.0 / std::numbers::pi;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
// `a` scaled to length 1; the zero vector stays zero.
inline Vec3 Unit(const Vec3& a) {
    const double length = Length(a);
    return length > 0 ? (1.0 / length) * a : a;
}

inline Vec3 ToVector(const GeoPoint& p) {
    const double lat = p.latDeg * kRadiansPerDegree, lon = p.lonDeg * kRadiansPerDegree;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}
inline GeoPoint ToGeoPoint(const Vec3& v) {
    return {std::atan2(v.z, std::hypot(v.x, v.y)) / kRadiansPerDegree, std::atan2(v.y, v.x) / kRadiansPerDegree};
}

// The angle between two unit vectors, radians in [0, pi]; accurate for small angles too.
inline double AngleRad(const Vec3& a, const Vec3& b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)); }
inline double ArcNm(const Vec3& a, const Vec3& b) { return AngleRad(a, b) * kNmPerRadian; }

}  // namespace skua
