#pragma once
// The two route checks of the conflict probe, on what the flights are cleared to do rather
// than where they are: flights entering the oceanic area over the same fix at the same level
// within 10 minutes, and flights on the same segment at the same level, in the same direction
// within 10 minutes at the next fix or in opposite directions at any time.
#include <string_view>
#include <tuple>
#include <vector>

#include "core/flight_store.h"

namespace skua {

// A flight as a route check sees it: its level, the fixes it compares, and the time it
// compares when that time can be read.
struct RouteEntry {
    int slot = 0;
    std::string_view level, from, to;
    bool timed = false;
    int minutes = 0;

    auto Route() const { return std::tie(level, from, to); }
};

class RouteConflicts {
public:
    // Adds to `Conflicts` of both flights of every pair over slots 0..999 (levels and fixes
    // compared exactly, case-sensitive):
    // - same entry: both inbound, same non-empty WPT1, same FL, WPT1Z times under 10 minutes
    //   apart;
    // - same segment: same FL, both fixes non-empty, and either the same WPT1 and WPT2 with
    //   WPT2Z times under 10 minutes apart, or WPT1 and WPT2 swapped (one each).
    // Pairs are found by sorting on level and fixes, not by comparing every pair; the buffers
    // are kept, so a run allocates nothing once they have grown to the sky's size.
    void Count(FlightStore& flights);

private:
    void CountSameEntry(FlightStore& flights);
    void CountSameSegment(FlightStore& flights);

    std::vector<RouteEntry> m_entries;
};

}  // namespace skua
