#pragma once
// The network's pilots as the positions replies give them: for each callsign its latest two
// positions with different position times, and the facility that holds it. A reply replaces
// the set of pilots (a pilot missing from it has left the network or the box); a reply older
// than the newest applied, or too far behind the clock, changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "date_time.h"
#include "flight_store.h"
#include "geo_point.h"
#include "wire/positions_protocol.h"

namespace skua {

// A network position older than this says nothing about where the flight is now.
inline constexpr int64_t kNetworkPositionSeconds = 120;
// A reply whose feed is further behind the workstation's clock than this is not used.
inline constexpr int64_t kFreshFeedSeconds = 60;

// One position of a pilot as the network reported it.
struct NetworkFix {
    GeoPoint position;
    int altitudeFt = 0;
    int groundSpeedKt = 0;
    int headingDeg = 0;
    int64_t time = 0;  // UTC seconds since 1970
};

struct NetworkPilot {
    std::string callsign;  // as the feed has it
    NetworkFix latest;
    NetworkFix previous;   // the one before `latest`, when hasPrevious
    bool hasPrevious = false;
    std::string holder;    // facility on line that holds the callsign; "" when none
    std::string entryPoint;
    bool hasCrossing = false;
    GeoPoint crossing;
    uint64_t lastReply = 0;  // the number of the reply it was last in

    // Its latest position still says where it is at `utcNow` (seconds since 1970).
    bool IsFresh(int64_t utcNow) const { return utcNow - latest.time < kNetworkPositionSeconds; }
};

enum class ReplyUse {
    Applied,
    BehindClock,    // the feed is more than kFreshFeedSeconds behind the clock
    OlderThanHeld,  // another host instance read the feed earlier than the reply last applied
};

class NetworkTraffic {
public:
    using Pilots = std::unordered_map<std::string, NetworkPilot>;

    // Keeps the reply's pilots when its feed time is fresh at `utcNow` (seconds since 1970)
    // and not older than the newest applied.
    ReplyUse Apply(const PositionsReply& reply, int64_t utcNow);

    const Pilots& pilots() const { return m_pilots; }
    // The pilot whose callsign is the flight's callsign, trimmed and upper-cased.
    const NetworkPilot* Matching(const FlightSlot& flight) const;
    // Forgets every pilot, and the newest feed time applied.
    void Clear();

private:
    Pilots m_pilots;
    int64_t m_newestFeedTime = 0;
    uint64_t m_replies = 0;  // replies applied
};

}  // namespace skua
