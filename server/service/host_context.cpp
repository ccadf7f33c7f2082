#include "service/host_context.h"

#include "protocol/reply.h"
#include "security/credentials.h"

namespace skua::server {

HostContext::HostContext(Database& database, const HostClock& hostClock, const HostConfig& hostConfig,
                         PilotSource pilotSource, const FixFinder* fixFinder, LogSink logSink)
    : db(database),
      clock(hostClock),
      config(hostConfig),
      pilots(std::move(pilotSource)),
      fixes(fixFinder),
      log(std::move(logSink)),
      requestRate(config.requestsPerSecond, config.requestBurst),
      handoffRate(config.handoffsPerSecond, config.handoffBurst),
      standInHash(HashPassword(NewAccessToken(), config.accountHashCost)) {}

Response Reply(std::string body) {
    return Response{200, std::move(body), {}};
}

Response Refuse(std::string_view reason) {
    return Reply(ErrorReply(reason));
}

std::string_view Param(const QueryParams& params, std::string_view key, const FieldRule& rule, std::string& reason) {
    const std::string_view value = params.Find(key).value_or(std::string_view());
    if (reason.empty()) reason = CheckField(key, value, rule);
    return value;
}

std::string CheckAccess(HostContext& ctx, Transaction& tx, std::string_view token, Session& session,
                        std::string_view facility, KilledSession killed) {
    const std::optional<Session> found = FindLiveSession(tx, TokenDigest(token), ctx.clock.NowSeconds());
    if (!found) return "Not signed on, or the sign-on has expired: sign on again";
    if (!facility.empty() && found->facility != facility) return "Access token belongs to another facility";
    if (found->killRequested && killed == KilledSession::Refuse) return "Disconnected by the operator";
    if (!ctx.requestRate.Allow(std::to_string(found->id), ctx.clock.NowMs())) return "Too many requests: slow down";
    session = *found;
    return "";
}

}  // namespace skua::server
