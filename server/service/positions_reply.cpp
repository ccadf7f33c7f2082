#include "service/positions_reply.h"

#include <unordered_map>

#include "core/text.h"
#include "wire/positions_protocol.h"

namespace skua::server {
namespace {

// Callsign to the first facility, in facility order, whose upload holds it.
using Holders = std::unordered_map<std::string_view, std::string_view>;

Holders HoldersOf(const std::vector<FacilityHoldings>& holdings) {
    Holders holders;
    for (const FacilityHoldings& holding : holdings) {
        const std::string_view callsigns = holding.callsigns;
        for (std::size_t at = 0, blank; (blank = callsigns.find(' ', at)) != std::string_view::npos; at = blank + 1)
            holders.try_emplace(callsigns.substr(at, blank - at), holding.facility);
    }
    return holders;
}

}  // namespace

std::string PositionsReplyText(const PilotIndex* pilots, const std::vector<FacilityHoldings>& holdings) {
    PositionsReply reply;
    if (!pilots) return BuildPositionsReply(reply);
    const Holders holders = HoldersOf(holdings);
    reply.feedTime = pilots->FeedTime();
    reply.pilots = pilots->BoxPositions();
    for (NetworkPosition& pilot : reply.pilots) {
        const auto held = holders.find(ToUpper(pilot.callsign));
        if (held == holders.end()) continue;
        pilot.holder = held->second;
        // The entry is for the controllers to come: a held flight has its own route.
        pilot.entryPoint.clear();
        pilot.hasCrossing = false;
    }
    return BuildPositionsReply(reply);
}

}  // namespace skua::server
