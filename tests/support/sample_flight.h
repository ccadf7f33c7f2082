#pragma once
// A flight as a test needs one: in the table on route 5020 (1230) to 5030 (1319), then
// 5040, at FL350 and Mach 0.82, westbound, with every descriptive field filled.
#include <string>
#include <vector>

#include "core/flight_store.h"

namespace skua::test {

inline FlightSlot& PutSampleFlight(FlightStore& flights, int slot, const std::string& callsign) {
    FlightSlot& f = flights[slot];
    f.Flightnum = callsign;
    f.WPT1 = "5020";
    f.WPT1Z = "1230";
    f.FL = "350";
    f.Mach = "82";
    f.WPT2 = "5030";
    f.WPT2Z = "1319";
    f.WPT3 = "5040";
    f.EastWest = Direction::West;
    f.Fplan = "DCT";
    f.Track = "A";
    f.SELCAL = "ABCD";
    f.OrigDest = "EGLLKJFK";
    f.EQPT = "B744";
    f.Notes = "REQ 370";
    return f;
}

// The fields a flight keeps across runs, as text, for comparing two flights in one go.
inline std::vector<std::string> StoredFields(const FlightSlot& f) {
    return {f.Flightnum, f.WPT1,  f.WPT1Z, f.FL,     f.Mach,     f.WPT2, f.WPT2Z,
            f.WPT3,      std::string(DirectionText(f.EastWest)), std::to_string(f.Inbound), f.Fplan, f.Track, f.SELCAL,
            f.OrigDest,  f.EQPT,  f.Notes, std::to_string(static_cast<int>(f.HandoffState)), f.HandoffFacility, f.HandoffTime};
}

}  // namespace skua::test
