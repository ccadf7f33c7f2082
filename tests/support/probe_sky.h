#pragma once
// Flights for the conflict probe, placed directly at a present position and course as the
// extrapolation would have left them.
#include <string>

#include "core/flight_store.h"

namespace skua::test {

struct SkyFlight {
    std::string callsign;
    std::string FL = "350";
    std::string Mach = "82";
    double latDeg = 0, lonDeg = 0, courseDeg = 0;
};

inline void PlaceFlight(FlightStore& flights, int slot, const SkyFlight& f) {
    FlightSlot& s = flights[slot];
    s.Flightnum = f.callsign;
    s.FL = f.FL;
    s.Mach = f.Mach;
    s.Inbound = 0;
    s.PosLat = f.latDeg;
    s.PosLon = f.lonDeg;
    s.Course = f.courseDeg;
}

}  // namespace skua::test
