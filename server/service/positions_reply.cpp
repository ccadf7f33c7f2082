#include "service/positions_reply.h"

#include "wire/positions_protocol.h"

namespace skua::server {

std::string PositionsReplyText(const PilotIndex* pilots, const std::vector<FacilityHoldings>& holdings) {
    PositionsReply reply;
    if (!pilots) return BuildPositionsReply(reply);
    reply.feedTime = pilots->FeedTime();
    reply.pilots = pilots->BoxPositions();
    // In facility order, so the first facility that holds a pilot is its holder.
    for (const FacilityHoldings& holding : holdings) {
        const std::string_view callsigns = holding.callsigns;
        for (std::size_t at = 0, blank; (blank = callsigns.find(' ', at)) != std::string_view::npos; at = blank + 1) {
            const std::size_t place = pilots->BoxPlaceOf(callsigns.substr(at, blank - at));
            if (place == std::string_view::npos || !reply.pilots[place].holder.empty()) continue;
            NetworkPosition& pilot = reply.pilots[place];
            pilot.holder = holding.facility;
            // The entry is for the controllers to come: a held flight has its own route.
            pilot.entryPoint.clear();
            pilot.hasCrossing = false;
        }
    }
    return BuildPositionsReply(reply);
}

}  // namespace skua::server
