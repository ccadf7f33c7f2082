/*
 * Turns a latitude and longitude into the "Located in" text. FormatPosition writes degrees and
 * whole minutes of arc with hemisphere letters, and LocatedIn puts the rounded distance and name
 * of the finder's nearest fix within 250 NM in front of it, or gives the position alone.
 */
#include "feed/located_in.h"

#include <cmath>
#include <cstdio>

namespace skua::server {
namespace {

constexpr double kNearbyNm = 250.0;

// Whole minutes of arc, rounded, so that 49.9999 N reads 5000N and not 4960N.
void DegreesMinutes(double value, int& degrees, int& minutes) {
    // Rounding the total minutes before the split carries 59.9999 minutes into the next degree.
    // The sign is dropped here and comes back as the hemisphere letter.
    const long total = std::lround(std::fabs(value) * 60.0);
    degrees = static_cast<int>(total / 60);
    minutes = static_cast<int>(total % 60);
}

}  // namespace

std::string FormatPosition(double latitudeDeg, double longitudeDeg) {
    int latD = 0, latM = 0, lonD = 0, lonM = 0;
    DegreesMinutes(latitudeDeg, latD, latM);
    DegreesMinutes(longitudeDeg, lonD, lonM);
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%c %03d%02d%c", latD, latM, latitudeDeg < 0 ? 'S' : 'N', lonD, lonM,
                  longitudeDeg < 0 ? 'W' : 'E');
    return text;
}

std::string LocatedIn(double latitudeDeg, double longitudeDeg, const FixFinder* fixes) {
    const std::string position = FormatPosition(latitudeDeg, longitudeDeg);
    if (!fixes) return position;
    const std::optional<NearbyFix> fix = fixes->Nearest(latitudeDeg, longitudeDeg, kNearbyNm);
    if (!fix) return position;
    return std::to_string(std::lround(fix->distanceNm)) + " NM from " + fix->name + ", " + position;
}

}  // namespace skua::server
