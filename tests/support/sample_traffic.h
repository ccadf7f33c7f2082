#pragma once
// Traffic over the North Atlantic for the plot's benchmark and screenshots: up to ten NAT
// tracks, one a degree of latitude from 57N down to 48N, each from its fix at 15W over the
// whole-degree fixes at 20W, 30W, 40W and 50W to a fix on the Canadian side, and held
// flights spread along them.
#include <algorithm>
#include <string>
#include <vector>

#include "core/flight_store.h"

namespace skua::test {

struct SampleTrack {
    int latDeg;
    const char* east;  // the fix at 15W
    const char* west;  // the fix on the Canadian side
};

inline constexpr SampleTrack kSampleTracks[] = {
    {57, "SUNOT", "LOMTA"}, {56, "PIKIL", "PORGY"}, {55, "RESNO", "LOACH"}, {54, "DOGAL", "SCROD"},
    {53, "MALOT", "STEAM"}, {52, "LIMRI", "HECKK"}, {51, "DINIM", "CRONO"}, {50, "SOMAX", "DENDU"},
    {49, "BEDRA", "KOBEV"}, {48, "4815", "LOGSU"},
};

// "A SUNOT 57/20 57/30 57/40 57/50 LOMTA" and so on, as the track message gives them.
inline std::vector<std::string> SampleNATLines(int count) {
    std::vector<std::string> lines;
    for (int t = 0; t < count && t < 10; ++t) {
        const SampleTrack& track = kSampleTracks[t];
        const std::string lat = std::to_string(track.latDeg);
        std::string line = std::string(1, static_cast<char>('A' + t)) + " " + track.east;
        for (int lon : {20, 30, 40, 50}) line += " " + lat + "/" + std::to_string(lon);
        lines.push_back(line + " " + track.west);
    }
    return lines;
}

// `count` held flights in slots 0 up, each on one of the sample tracks between 15W and 50W;
// every seventh with equipment and origin/destination, every twentieth in conflict.
inline void PutSampleTraffic(FlightStore& flights, int count) {
    static const char* const airlines[] = {"BAW", "AAL", "DAL", "UAL", "DLH", "AFR", "KLM", "ACA", "VIR", "EIN", "ICE"};
    for (int slot = 0; slot < count; ++slot) {
        flights.ClearSlot(slot);
        FlightSlot& f = flights[slot];
        const SampleTrack& track = kSampleTracks[slot % 10];
        const double along = ((slot * 37) % 100) / 100.0;
        f.Flightnum = airlines[slot % 11] + std::to_string(100 + slot);
        f.FL = std::to_string(310 + (slot % 10) * 10);
        f.Mach = std::to_string(80 + slot % 6);
        f.EastWest = slot % 3 == 0 ? Direction::East : Direction::West;
        f.Track = std::string(1, static_cast<char>('A' + slot % 10));
        if (slot % 7 == 0) {
            f.EQPT = "B77W";
            f.OrigDest = f.EastWest == Direction::East ? "KJFKEGLL" : "EGLLKJFK";
        }
        f.Conflicts = slot % 20 == 5 ? 1 : 0;
        f.PosLat = track.latDeg + 0.3 * along;
        f.PosLon = -15.0 - 35.0 * along;
    }
}

}  // namespace skua::test
