#include "track_day_sky.h"

#include <cmath>
#include <string>

#include "nav/dme.h"

namespace skua::bench {

namespace {

constexpr double kEastEndLon = -5;
constexpr double kWestEndLon = -70;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The coordinate fix of a track at a whole ten degrees west: "5030".
std::string TrackFix(int trackLat, double lonDeg) {
    return TwoDigits(trackLat) + TwoDigits(static_cast<int>(std::round(-lonDeg / 10)) * 10 % 100);
}

// Flight `number` on the great circle from (trackLat, 5W) through (trackLat, 70W),
// `alongNm` from its eastern end, flying west along it.
void PlaceOnTrack(FlightSlot& f, int number, int trackLat, double alongNm, const std::string& FL, const std::string& Mach) {
    constexpr double kLookAheadNm = 60;
    const GeoPoint eastEnd{static_cast<double>(trackLat), kEastEndLon};
    const double startCourse = *GreatCircleCourseDeg(eastEnd, {eastEnd.latDeg, kWestEndLon});
    const double lat = *DestinationLatDeg(eastEnd, alongNm, startCourse);
    const double lon = *DestinationLonDeg(eastEnd, alongNm, startCourse);
    const double aheadLat = *DestinationLatDeg(eastEnd, alongNm + kLookAheadNm, startCourse);
    const double aheadLon = *DestinationLonDeg(eastEnd, alongNm + kLookAheadNm, startCourse);
    f.Flightnum = "TRK" + std::to_string(number);
    f.FL = FL;
    f.Mach = Mach;
    f.Inbound = 0;
    f.WPT1 = TrackFix(trackLat, std::ceil(lon / 10) * 10);
    f.WPT1Z = "1400";
    f.WPT2 = TrackFix(trackLat, std::ceil(lon / 10) * 10 - 10);
    f.WPT2Z = TwoDigits(14 + number % 2) + TwoDigits((number * 13) % 60);
    f.PosLat = lat;
    f.PosLon = lon;
    f.Course = *GreatCircleCourseDeg({lat, lon}, {aheadLat, aheadLon});
    f.EastWest = Direction::West;
}

// Mach 0.80 to 0.84 by track; one flight in seven a hundredth faster than its track.
std::string MachOnTrack(int trackLat, int number) { return std::to_string(80 + trackLat % 5 + (number % 7 == 0 ? 1 : 0)); }

}  // namespace

void FillTrackDay(FlightStore& flights, int count, int levels) {
    constexpr double kTrailNm = 70;  // about nine minutes
    int placed = 0;
    for (int trackLat = 35; placed < count; ++trackLat) {
        const double lat = trackLat;
        const double lengthNm = GreatCircleDistanceNm({lat, kEastEndLon}, {lat, kWestEndLon});
        // Flights on neighbouring tracks are staggered along the track.
        for (double along = (trackLat % 2) * kTrailNm / 2; along < lengthNm && placed < count; along += kTrailNm) {
            PlaceOnTrack(flights[placed], placed, trackLat, along, std::to_string(290 + (placed % levels) * 10),
                         MachOnTrack(trackLat, placed));
            ++placed;
        }
    }
}

void FillInTrailStreams(FlightStore& flights, int tracks, int perTrack, double trailNm) {
    int placed = 0;
    for (int track = 0; track < tracks; ++track) {
        const int trackLat = 50 + track;
        for (int n = 0; n < perTrack; ++n) {
            PlaceOnTrack(flights[placed], placed, trackLat, n * trailNm, "350", MachOnTrack(trackLat, placed));
            ++placed;
        }
    }
}

}  // namespace skua::bench
