/*
 * Looks up one callsign in the current pilot index without touching the database, and replies with
 * the pilot and where LocatedIn places it among ctx.fixes, or with a not-found reply.
 */
#include "service/endpoints.h"

#include "core/text.h"
#include "feed/located_in.h"
#include "feed/search_reply.h"
#include "wire/service_protocol.h"

namespace skua::server {

Response SearchCallsign(HostContext& ctx, const QueryParams& params) {
    const auto values = ReadParams(params, {{query_keys::kCallsign, rules::kCallsign}});
    if (!values) return Refuse(values.reason());
    const auto [callsign] = values.value();
    const std::shared_ptr<const PilotIndex> pilots = ctx.pilots();
    // A null index (no feed read yet) and an unknown callsign get the same not-found reply, which
    // echoes the callsign upper-cased.
    const PilotRecord* pilot = pilots ? pilots->Find(callsign) : nullptr;
    if (!pilot) return Reply(NotFoundReply(ToUpper(callsign)));
    return Reply(FoundReply(*pilot, LocatedIn(pilot->latitudeDeg, pilot->longitudeDeg, ctx.fixes)));
}

}  // namespace skua::server
