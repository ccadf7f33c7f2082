/*
 * Answers a positions request from a signed-on session. It checks the token and allows each
 * session one request per configured interval. It then reads which facilities on line hold which
 * callsigns and builds the reply from whatever pilot index is current.
 */
#include "service/endpoints.h"

#include "service/positions_reply.h"
#include "store/sessions.h"
#include "wire/positions_protocol.h"
#include "wire/service_protocol.h"

namespace skua::server {

Response Positions(HostContext& ctx, const QueryParams& params) {
    const auto values = ReadParams(params, {{query_keys::kToken, rules::kToken}});
    if (!values) return Refuse(values.reason());
    const auto [token] = values.value();
    const std::int64_t now = ctx.clock.NowSeconds();
    Transaction tx = ctx.db.Begin();
    const Result<Session> access = CheckAccess(ctx, tx, token);
    if (!access) return Refuse(access.reason());
    // A refusal here returns without Commit, so the transaction's destructor rolls back. The
    // interval is shown in whole seconds, truncated: 2500 ms reads as 2 seconds.
    if (!TakePositionsTurn(tx, access->id, ctx.clock.NowMs(), ctx.config.positionsIntervalMs))
        return Refuse("Positions asked for too often: at most once every " +
                      std::to_string(ctx.config.positionsIntervalMs / 1000) + " seconds");
    const std::vector<FacilityHoldings> holdings = HoldingsOnLine(tx, now - ctx.config.onLineSeconds, now);
    tx.Commit();
    // The index is taken after the commit, so no connection is held while the reply is built. The
    // shared_ptr keeps this index alive until the reply is done, whatever ctx.pilots() returns
    // later.
    const std::shared_ptr<const PilotIndex> pilots = ctx.pilots();
    return Reply(PositionsReplyText(pilots.get(), holdings));
}

}  // namespace skua::server
