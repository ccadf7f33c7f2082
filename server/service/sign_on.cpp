#include "service/endpoints.h"

#include <algorithm>

#include "wire/facility_ids.h"
#include "wire/service_protocol.h"
#include "protocol/program_version.h"
#include "protocol/reply.h"
#include "security/credentials.h"
#include "store/accounts.h"
#include "store/handoff_queue.h"
#include "store/sessions.h"
#include "store/sign_on_attempts.h"
#include "store/uploads.h"

namespace skua::server {
namespace {

// Ended sessions and delivered handoffs are kept a day (for the operator's questions), then
// forgotten.
constexpr std::int64_t kKeepEndedSessionsSeconds = 24 * 3600;

enum class PasswordVerdict { Accepted, Refused, NotChecked };

// The password check of one sign-on, counted against the guesses of its name from its
// address and of its address while it waits, and served in turn with other addresses.
class PasswordCheck {
public:
    PasswordCheck(HostContext& ctx, std::string name, std::string address)
        : m_ctx(ctx), m_name(std::move(name)), m_address(std::move(address)) {}

    // False when the name or the address has guessed too often.
    bool Admitted() {
        const std::int64_t now = m_ctx.clock.NowMs();
        const AttemptLimit perName{m_ctx.config.failuresPerNameAndAddress, m_ctx.config.failureWindowMs,
                                   m_ctx.config.attemptUnderWayMs};
        const AttemptLimit perAddress{m_ctx.config.failuresPerAddress, m_ctx.config.failureWindowMs,
                                      m_ctx.config.attemptUnderWayMs};
        Transaction tx = m_ctx.db.Begin();
        PurgeAttempts(tx, now - std::max(m_ctx.config.failureWindowMs, m_ctx.config.attemptUnderWayMs));
        m_byName = BeginAttempt(tx, m_name + '\n' + m_address, perName, now);
        if (!m_byName) return false;
        m_byAddress = BeginAttempt(tx, m_address, perAddress, now);
        // Refused for the address: the attempt of the name rolls back with it.
        if (!m_byAddress) return false;
        tx.Commit();
        return true;
    }

    PasswordVerdict Verify(std::string_view password) {
        std::optional<std::string> hash;
        {
            Transaction tx = m_ctx.db.Begin();
            hash = PasswordHashOf(tx, m_name);
        }
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(m_ctx.config.passwordCheckWaitMs);
        if (!m_ctx.passwordChecks.Enter(m_address, deadline)) {
            Settle(false);
            return PasswordVerdict::NotChecked;
        }
        // An unknown name costs the same check as a known one.
        const bool matches = VerifyPassword(hash ? *hash : m_ctx.standInHash, password);
        m_ctx.passwordChecks.Leave();
        const bool accepted = hash && matches;
        Settle(!accepted);
        return accepted ? PasswordVerdict::Accepted : PasswordVerdict::Refused;
    }

private:
    void Settle(bool failed) {
        const std::int64_t now = m_ctx.clock.NowMs();
        Transaction tx = m_ctx.db.Begin();
        EndAttempt(tx, *m_byName, failed, now);
        EndAttempt(tx, *m_byAddress, failed, now);
        tx.Commit();
    }

    HostContext& m_ctx;
    std::string m_name;
    std::string m_address;
    std::optional<std::int64_t> m_byName;
    std::optional<std::int64_t> m_byAddress;
};

}  // namespace

Response SignOn(HostContext& ctx, const QueryParams& params, const Request& request) {
    const auto values = ReadParams(params, {{query_keys::kVersion, rules::kVersion},
                                            {query_keys::kFacility, rules::kFacility},
                                            {query_keys::kUser, rules::kName},
                                            {query_keys::kPassword, rules::kPassword}});
    if (!values) return Refuse(values.reason());
    const auto [version, facility, name, password] = values.value();
    const std::optional<ProgramVersion> programVersion = ParseProgramVersion(version);
    if (!programVersion) return Refuse("Program version not understood");
    if (!IsFacilityId(facility)) return Refuse("Facility not known: choose a facility and a track from the lists");

    const std::string nameKey(name);
    PasswordCheck check(ctx, nameKey, request.peerAddress);
    if (!check.Admitted()) return Refuse("Too many failed sign-ons: try again later");
    switch (check.Verify(password)) {
        case PasswordVerdict::Accepted:
            break;
        case PasswordVerdict::NotChecked:
            return Refuse("Host busy: sign on again in a moment");
        case PasswordVerdict::Refused:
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
        if (SessionsElsewhere(tx, name, facility, onLineSince, now) >= ctx.config.sessionsPerAccount)
            return Refuse("Signed on at too many facilities: sign off at one first");
        StartSession(
            tx, NewSession{digest, name, facility, request.peerAddress, now, now + ctx.config.sessionMinutes * 60});
        PurgeSessions(tx, now - kKeepEndedSessionsSeconds);
        PurgeDeliveredHandoffs(tx, now - kKeepEndedSessionsSeconds);
        ForgetStaleOffers(tx, now - ctx.config.offerTimeoutSeconds);
        RemoveEndedUploads(tx, now);
        onLine = FacilitiesOnLine(tx, onLineSince, now, ctx.config.listLimit);
        tx.Commit();
    }
    ctx.log(nameKey + " signed on as " + std::string(facility) + " from " + request.peerAddress);

    ReplyBuilder reply;
    reply.Line(reply_commands::kToken, {token}).Line(reply_commands::kOnLine, onLine);
    if (*programVersion < ctx.config.newestVersion) {
        const ProgramVersion& v = ctx.config.newestVersion;
        reply.Line(reply_commands::kNewVersion,
                   {std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision)});
    }
    return Reply(reply.Body());
}

}  // namespace skua::server
