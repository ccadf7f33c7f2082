#pragma once
// Coordinate fixes: positions named by their latitude and longitude, north latitude and
// west longitude only, in every notation that controllers, track messages and flight plans
// use over the North Atlantic:
//   "5020"         50N 20W (four digits)
//   "50/20"        50N 20W
//   "5530/20"      55°30'N 20W (track messages; any minutes of latitude)
//   "5520N"        55N 20W (five characters, the "N" last)
//   "55N020W"      55N 20W (flight plans; longitudes under 100W)
//   "5530N02000W"  55°30'N 20W (flight plans; longitude minutes only "00")
// Only these shapes, with digits where digits belong and upper-case letters; anything else
// is a name, not a coordinate ("DOTY" is a typo, not 0N 0E).
//
// Every coordinate fix is stored in one of two canonical forms, so that every list, line,
// file and peer sees one notation: "5520" for whole degrees, "5530/20" for a latitude with
// minutes.
#include <optional>
#include <string>
#include <string_view>

#include "geo_point.h"

namespace skua {

struct CoordinateFix {
    int latDeg = 0;  // north
    int latMin = 0;
    int lonDeg = 0;  // west
    bool operator==(const CoordinateFix&) const = default;
};

// The coordinate fix that `text` writes, in any of the notations above; none for a name.
std::optional<CoordinateFix> ReadCoordinateFix(std::string_view text);

// "5520", or "5530/20" when the latitude has minutes.
std::string CanonicalName(const CoordinateFix& fix);

// Degrees, latitude north positive, longitude east positive (so west is negative).
GeoPoint FixPosition(const CoordinateFix& fix);

// The canonical name of the coordinate fix that `text` writes in any of the notations,
// letters in either case ("55n020w" gives "5520"); none for a name.
std::optional<std::string> CanonicalCoordinate(std::string_view text);

// A route point as the flight table keeps it: a coordinate fix becomes its canonical name;
// any other text comes back unchanged.
std::string CanonicalRoutePoint(std::string_view text);

}  // namespace skua
