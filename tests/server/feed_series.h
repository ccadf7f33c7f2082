#pragma once
// A series of network feeds made from one real snapshot, as the network would publish them
// every 15 seconds: each pilot flown on along its filed route (the project's own route
// reading: to the next point of its path, then point after point) at its ground speed, or
// along its heading when it has no path it is on. A few flights may be given an offset to
// the right of their course, or a climb, to stand for a pilot who is not where his clearance
// says.
// The pilots keep every other value of the snapshot.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "feed_parts.h"

namespace skua::server::test {

struct SeriesOptions {
    int feeds = 8;                   // the snapshot moved on 0, 1, ... feeds - 1 steps
    int stepSeconds = 15;
    // When set, the first feed's time: every time of the snapshot is moved by the same.
    std::int64_t firstFeedTime = 0;  // UTC seconds since 1970; 0 keeps the snapshot's
    // Callsign to its offset in NM to the right of its course (negative: left).
    std::map<std::string, double> offsetsNm;
    // Callsign to the feet it climbs (negative: descends) from its altitude in the snapshot,
    // from the second feed on.
    std::map<std::string, double> climbsFt;
};

// The feeds of the series, in order.
std::vector<std::string> FeedSeries(std::string_view snapshot, const SeriesOptions& options);

}  // namespace skua::server::test
