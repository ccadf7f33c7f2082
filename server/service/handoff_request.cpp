#include "service/endpoints.h"

#include "core/text.h"
#include "protocol/flight_upload.h"
#include "protocol/reply.h"
#include "store/handoff_queue.h"
#include "store/row_locks.h"
#include "store/sessions.h"
#include "wire/handoff_message.h"
#include "wire/service_protocol.h"

namespace skua::server {

Response SubmitHandoff(HostContext& ctx, const QueryParams& params) {
    const auto values = ReadParams(params, {{query_keys::kHandoff, rules::kHandoff}, {query_keys::kToken, rules::kToken}});
    if (!values) return Refuse(values.reason());
    const auto [message, token] = values.value();
    const Result<HandoffMessage> read = ReadHandoffMessage(message);
    if (!read) return Refuse(read.reason());
    const HandoffMessage& handoff = read.value();
    // The receiver must be able to keep the flight and upload it at its next poll: a flight
    // its upload cannot carry would have it refused at every poll.
    if (static_cast<std::size_t>(CharCount(handoff.Callsign())) > kMaxCallsignCharacters)
        return Refuse("The callsign handed off is longer than " + std::to_string(kMaxCallsignCharacters) +
                      " characters");
    if (const Status flight = CheckHandedOffFlight(handoff.FlightRecord()); !flight) return Refuse(flight.reason());

    const std::int64_t now = ctx.clock.NowSeconds();
    // Acknowledged handoffs must survive a power cut, not only a killed host.
    Transaction tx = ctx.db.Begin(Durability::Full);
    const Result<Session> access = CheckAccess(ctx, tx, token);
    if (!access) return Refuse(access.reason());
    const Session& session = access.value();
    const std::string sender(handoff.sender), receiver(handoff.receiver), callsign(handoff.Callsign());
    if (sender != session.facility) return Refuse("Handoff sender is not your facility " + session.facility);
    if (receiver == session.facility) return Refuse("A flight cannot be handed off to its own facility");
    if (!IsOnLine(tx, receiver, now - ctx.config.onLineSeconds, now)) return Refuse(receiver + " is not on line");
    if (!ctx.handoffRate.Allow(session.controller, ctx.clock.NowMs()))
        return Refuse("Handoffs come too fast: hand this flight off again in a moment");
    // The counts and the insert are one step on every instance: the limits hold under races.
    LockKey(tx, "sender\n" + session.controller);
    LockKey(tx, "receiver\n" + receiver);
    const std::int64_t unexpiredSince = now - ctx.config.handoffWaitSeconds;
    if (HandoffsWaitingFor(tx, receiver, unexpiredSince) >= ctx.config.waitingHandoffsPerReceiver)
        return Refuse(receiver + " has too many handoffs waiting: try again later");
    if (HandoffsWaitingFrom(tx, session.controller, unexpiredSince) >= ctx.config.waitingHandoffsPerAccount)
        return Refuse("Too many of your handoffs are waiting to be delivered: try again later");
    const bool queued = QueueHandoff(tx, QueuedHandoff{sender, session.controller, receiver, callsign, message}, now);
    tx.Commit();
    if (queued) ctx.log("Handoff of " + callsign + " from " + sender + " to " + receiver);
    return Reply(ReplyBuilder().Line(reply_commands::kReceived).Body());
}

}  // namespace skua::server
