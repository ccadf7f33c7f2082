#include "service/host_context.h"

#include "protocol/reply.h"
#include "security/credentials.h"

namespace skua::server {

// The limiters and gates read the member config, which is already set when they are built because
// it is declared before them.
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
      nameChecks(GateLimits{.slots = 1,
                            .maxWaiting = config.signOnsWaitingPerName,
                            .maxWaitingPerAddress = config.signOnsWaitingPerNameAndAddress,
                            .spacing = std::chrono::milliseconds(config.nameCheckSpacingMs)}),
      signOnsUnderWay(config.signOnsUnderWay, config.signOnsUnderWayPerAddress),
      standInHash(HashPassword(NewAccessToken(), config.accountHashCost)) {}

Response Reply(std::string body) {
    return Response{200, std::move(body), {}};
}

Response Refuse(std::string_view reason) {
    return Reply(ErrorReply(reason));
}

Result<Session> CheckAccess(HostContext& ctx, Transaction& tx, std::string_view token, std::string_view facility,
                            KilledSession killed) {
    // Sessions are found by the token's digest and must be live at the current second.
    std::optional<Session> found = FindLiveSession(tx, TokenDigest(token), ctx.clock.NowSeconds());
    if (!found) return Failure{std::string(kNotSignedOn)};
    // An empty facility skips this check.
    if (!facility.empty() && found->facility != facility) return Failure{"Access token belongs to another facility"};
    if (found->killRequested && killed == KilledSession::Refuse) return Failure{"Disconnected by the operator"};
    // The rate is counted per session id, and only after the other checks pass, so refused
    // requests use up no tokens.
    if (!ctx.requestRate.Allow(std::to_string(found->id), ctx.clock.NowMs()))
        return Failure{"Too many requests: slow down"};
    return std::move(*found);
}

}  // namespace skua::server
