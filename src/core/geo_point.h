#pragma once
// A position on the earth as every part of the workstation passes it: decimal degrees,
// latitude north positive, longitude east positive (west negative).

namespace skua {

struct GeoPoint {
    double latDeg = 0;
    double lonDeg = 0;
    bool operator==(const GeoPoint&) const = default;
};

}  // namespace skua
