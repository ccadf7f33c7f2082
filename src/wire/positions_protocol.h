#pragma once
// The network's pilots as the host last read them from the network's data feed, asked for
// by a signed-on workstation: GET <service base>positions.php?auth=<token> (the script and
// key in service_protocol.h). The reply:
//
//   POSITIONS||<feed time>||
//   PILOT||<callsign>||<lat>||<lon>||<altitude ft>||<ground speed kt>||<heading deg>||
//          <position time>||<holder>||<entry point>||<crossing lat>||<crossing lon>||
//   ... one PILOT line per pilot inside the North Atlantic box ...
//
// each line ended by a line feed; times in UTC seconds since 1970, positions in decimal
// degrees, north and east positive; the crossing's two fields are empty when the pilot has
// none. A refusal is "ERROR||<reason>||", as for every other request.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace skua {

// The reply names the pilots inside this box, edges included.
struct PositionsBox {
    static constexpr double southDeg = 25, northDeg = 75, westDeg = -90, eastDeg = 10;
    static constexpr bool Contains(double latDeg, double lonDeg) {
        return latDeg >= southDeg && latDeg <= northDeg && lonDeg >= westDeg && lonDeg <= eastDeg;
    }
};

struct NetworkPosition {
    std::string callsign;           // as the feed has it
    double latDeg = 0, lonDeg = 0;  // north and east positive
    int altitudeFt = 0;
    int groundSpeedKt = 0;
    int headingDeg = 0;
    int64_t positionTime = 0;  // UTC seconds since 1970 of the feed's last_updated
    // Facility id of the controller on line whose latest upload holds the callsign ("" when
    // none; the first in facility order when several).
    std::string holder;
    // For a pilot nobody holds whose route enters the area: its entry point ...
    std::string entryPoint;
    // ... and the position where its path first crosses into the area.
    bool hasCrossing = false;
    double crossingLatDeg = 0, crossingLonDeg = 0;
};

struct PositionsReply {
    int64_t feedTime = 0;  // UTC seconds since 1970 of the feed's update the positions come from
    std::vector<NetworkPosition> pilots;
};

// The reply text. A pilot whose texts hold a field separator or a line end is left out, so
// no pilot can break the reply's layout.
std::string BuildPositionsReply(const PositionsReply& reply);

// The reply read back; a refusal gives its reason, and a reply that breaks the layout says
// where.
Result<PositionsReply> ReadPositionsReply(std::string_view text);

}  // namespace skua
