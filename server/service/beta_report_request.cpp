#include "service/endpoints.h"

#include "protocol/reply.h"
#include "store/beta_reports.h"

namespace skua::server {

Response SubmitBetaReport(HostContext& ctx, const QueryParams& params) {
    std::string reason;
    const std::string_view report = Param(params, "report", rules::kReport, reason);
    const std::string_view token = Param(params, "auth", rules::kToken, reason);
    if (!reason.empty()) return Refuse(reason);

    const std::int64_t now = ctx.clock.NowSeconds();
    Transaction tx = ctx.db.Begin();
    Session session;
    reason = CheckAccess(ctx, tx, token, session);
    if (!reason.empty()) return Refuse(reason);
    if (BetaReportsSince(tx, session.controller, now - 3600) >= ctx.config.betaReportsPerHour)
        return Refuse("Too many reports this hour: try again later");
    AddBetaReport(tx, session.controller, session.facility, report, now);
    tx.Commit();
    ctx.log("Beta report from " + session.controller);
    return Reply(ReplyBuilder().Line("RXOK").Body());
}

}  // namespace skua::server
