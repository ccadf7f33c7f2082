/*
 * Checks the report and the token, then in one transaction checks access, counts the controller's
 * reports over the past hour against the configured limit, and stores the report with the
 * session's facility before committing.
 */
#include "service/endpoints.h"

#include "protocol/reply.h"
#include "store/beta_reports.h"
#include "wire/service_protocol.h"

namespace skua::server {

Response SubmitBetaReport(HostContext& ctx, const QueryParams& params) {
    const auto values = ReadParams(params, {{query_keys::kReport, rules::kReport}, {query_keys::kToken, rules::kToken}});
    if (!values) return Refuse(values.reason());
    const auto [report, token] = values.value();

    const std::int64_t now = ctx.clock.NowSeconds();
    Transaction tx = ctx.db.Begin();
    const Result<Session> access = CheckAccess(ctx, tx, token);
    if (!access) return Refuse(access.reason());
    const Session& session = access.value();
    // The hour slides with each request: with the default of 10, an eleventh report within the
    // last 3600 seconds is refused.
    if (BetaReportsSince(tx, session.controller, now - 3600) >= ctx.config.betaReportsPerHour)
        return Refuse("Too many reports this hour: try again later");
    AddBetaReport(tx, session.controller, session.facility, report, now);
    tx.Commit();
    ctx.log("Beta report from " + session.controller);
    return Reply(ReplyBuilder().Line(reply_commands::kReceived).Body());
}

}  // namespace skua::server
