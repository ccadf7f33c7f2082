#include "service/endpoints.h"

#include "core/text.h"
#include "feed/located_in.h"
#include "feed/search_reply.h"

namespace skua::server {

Response SearchCallsign(HostContext& ctx, const QueryParams& params) {
    std::string reason;
    const std::string_view callsign = Param(params, "callsign", rules::kCallsign, reason);
    if (!reason.empty()) return Refuse(reason);
    const std::shared_ptr<const PilotIndex> pilots = ctx.pilots();
    const PilotRecord* pilot = pilots ? pilots->Find(callsign) : nullptr;
    if (!pilot) return Reply(NotFoundReply(ToUpper(callsign)));
    return Reply(FoundReply(*pilot, LocatedIn(pilot->latitudeDeg, pilot->longitudeDeg, ctx.fixes)));
}

}  // namespace skua::server
