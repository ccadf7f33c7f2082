#include "service/endpoints.h"

#include <algorithm>

#include "wire/facility_ids.h"
#include "wire/service_protocol.h"
#include "protocol/program_version.h"
#include "protocol/reply.h"
#include "security/credentials.h"
#include "store/accounts.h"
#include "store/handoff_queue.h"
#include "store/row_locks.h"
#include "store/sessions.h"
#include "store/sign_on_attempts.h"
#include "store/uploads.h"

namespace skua::server {
namespace {

// Ended sessions and delivered handoffs are kept a day (for the operator's questions), then
// forgotten.
constexpr std::int64_t kKeepEndedSessionsSeconds = 24 * 3600;

constexpr std::string_view kHostBusy = "Host busy: sign on again in a moment";

Response Closing(Response response) {
    response.close = true;
    return response;
}

enum class PasswordVerdict { Accepted, Refused, HostBusy, NameBusy };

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

    // Waits for the name's turn (one check a second for each name, whatever the addresses),
    // then for one of the host's check slots (in turn by address), and checks. A sign-on
    // that gets no check counts as no attempt.
    PasswordVerdict Verify(std::string_view password) {
        std::optional<std::string> hash;
        {
            Transaction tx = m_ctx.db.Begin();
            hash = PasswordHashOf(tx, m_name);
        }
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(m_ctx.config.passwordCheckWaitMs);
        const NameGates::Pass nameTurn = m_ctx.nameChecks.Enter(m_name, m_address, deadline);
        if (nameTurn.entry() != GateEntry::Granted) {
            Settle(false);
            return nameTurn.entry() == GateEntry::Full ? PasswordVerdict::NameBusy : PasswordVerdict::HostBusy;
        }
        if (m_ctx.passwordChecks.Enter(m_address, deadline) != GateEntry::Granted) {
            Settle(false);
            return PasswordVerdict::HostBusy;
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
    // Sign-ons waiting for their check are bounded, so that they never fill the host's
    // connections; one beyond the bound is answered at once and its connection closed.
    const UnderWayCap::Place place = ctx.signOnsUnderWay.Take(request.client);
    if (!place) return Closing(Refuse(kHostBusy));
    PasswordCheck check(ctx, nameKey, request.client);
    if (!check.Admitted()) return Refuse("Too many failed sign-ons: try again later");
    switch (check.Verify(password)) {
        case PasswordVerdict::Accepted:
            break;
        case PasswordVerdict::HostBusy:
            return Closing(Refuse(kHostBusy));
        case PasswordVerdict::NameBusy:
            return Closing(Refuse("Host busy for this name: sign on again in a moment"));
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
        // One sign-on of an account, and one at a facility, at a time on every instance:
        // the account's share and the facility's one live session are counted whole.
        LockKey(tx, "account\n" + nameKey);
        LockKey(tx, "facility\n" + std::string(facility));
        if (const std::optional<std::int64_t> until = BannedUntil(tx, name, facility, now))
            return Refuse("Disconnected from " + std::string(facility) + " by the operator: sign on there again in " +
                          std::to_string((*until - now + 59) / 60) + " min");
        if (FacilityHeldByOther(tx, facility, name, onLineSince, now))
            return Refuse(std::string(facility) + " is signed on by another controller");
        // A sign-on beyond the account's share ends its oldest sessions, which hear KILL.
        std::vector<std::int64_t> elsewhere = SessionsElsewhere(tx, name, facility, now);
        const std::size_t keep = static_cast<std::size_t>(ctx.config.sessionsPerAccount - 1);
        if (elsewhere.size() > keep) {
            elsewhere.resize(elsewhere.size() - keep);
            RetireSessions(tx, elsewhere);
        }
        StartSession(
            tx, NewSession{digest, name, facility, request.peerAddress, now, now + ctx.config.sessionMinutes * 60});
        PurgeSessions(tx, now - kKeepEndedSessionsSeconds);
        PurgeDeliveredHandoffs(tx, now - kKeepEndedSessionsSeconds);
        for (const ExpiredHandoff& dropped : DropExpiredHandoffs(tx, now - ctx.config.handoffWaitSeconds))
            ctx.log("Handoff of " + dropped.callsign + " from " + dropped.sender + " to " + dropped.receiver +
                    " dropped: not delivered within a day");
        ForgetStaleOffers(tx, now - ctx.config.offerTimeoutSeconds);
        RemoveEndedUploads(tx, now);
        tx.ReturnFreePages();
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
