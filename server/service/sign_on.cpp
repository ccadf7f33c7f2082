#include "service/endpoints.h"

#include "protocol/program_version.h"
#include "protocol/reply.h"
#include "security/credentials.h"
#include "store/accounts.h"
#include "store/sessions.h"

namespace skua::server {
namespace {

constexpr std::int64_t kKeepEndedSessionsSeconds = 24 * 3600;

bool PasswordAccepted(HostContext& ctx, std::string_view name, std::string_view password) {
    std::optional<std::string> hash;
    {
        Transaction tx = ctx.db.Begin();
        hash = PasswordHashOf(tx, name);
    }
    // An unknown name costs the same check as a known one.
    ctx.passwordChecks.acquire();
    const bool matches = VerifyPassword(hash ? *hash : ctx.standInHash, password);
    ctx.passwordChecks.release();
    return hash && matches;
}

}  // namespace

Response SignOn(HostContext& ctx, const QueryParams& params, const Request& request) {
    std::string reason;
    const std::string_view version = Param(params, "ver", rules::kVersion, reason);
    const std::string_view facility = Param(params, "fcid", rules::kFacility, reason);
    const std::string_view name = Param(params, "user", rules::kName, reason);
    const std::string_view password = Param(params, "pass", rules::kPassword, reason);
    if (!reason.empty()) return Refuse(reason);
    const std::optional<ProgramVersion> programVersion = ParseProgramVersion(version);
    if (!programVersion) return Refuse("Program version not understood");

    const std::string nameKey(name);
    if (ctx.failuresByName.Blocked(nameKey, ctx.clock.NowMs()) ||
        ctx.failuresByAddress.Blocked(request.peerAddress, ctx.clock.NowMs()))
        return Refuse("Too many failed sign-ons: try again later");
    if (!PasswordAccepted(ctx, name, password)) {
        ctx.failuresByName.Record(nameKey, ctx.clock.NowMs());
        ctx.failuresByAddress.Record(request.peerAddress, ctx.clock.NowMs());
        ctx.log("Sign-on refused for " + nameKey + " from " + request.peerAddress);
        return Refuse("Name or password not accepted");
    }

    const std::int64_t now = ctx.clock.NowSeconds();
    const std::int64_t onLineSince = now - ctx.config.onLineSeconds;
    const std::string token = NewAccessToken();
    const std::string digest = TokenDigest(token);
    std::vector<std::string> onLine;
    {
        Transaction tx = ctx.db.Begin();
        if (FacilityHeldByOther(tx, facility, name, onLineSince, now))
            return Refuse(std::string(facility) + " is signed on by another controller");
        StartSession(
            tx, NewSession{digest, name, facility, request.peerAddress, now, now + ctx.config.sessionMinutes * 60});
        PurgeSessions(tx, now - kKeepEndedSessionsSeconds);
        onLine = FacilitiesOnLine(tx, onLineSince, now, ctx.config.listLimit);
        tx.Commit();
    }
    ctx.log(nameKey + " signed on as " + std::string(facility) + " from " + request.peerAddress);

    ReplyBuilder reply;
    reply.Line("AUTH", {token}).Line("LIST", onLine);
    if (*programVersion < ctx.config.newestVersion) {
        const ProgramVersion& v = ctx.config.newestVersion;
        reply.Line("VERSION",
                   {std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision)});
    }
    return Reply(reply.Body());
}

}  // namespace skua::server
