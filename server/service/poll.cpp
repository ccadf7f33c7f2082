#include "service/endpoints.h"

#include <algorithm>
#include <charconv>

#include "protocol/flight_upload.h"
#include "protocol/reply.h"
#include "store/handoff_queue.h"
#include "store/sessions.h"
#include "store/uploads.h"
#include "security/credentials.h"
#include "wire/service_protocol.h"

namespace skua::server {
namespace {

// Settles an offer once the HTTP layer knows whether the workstation read the reply.
std::function<void(bool)> SettleOffer(HostContext& ctx, std::int64_t offer, std::string facility) {
    return [&ctx, offer, facility = std::move(facility)](bool delivered) {
        try {
            Transaction tx = ctx.db.Begin();
            if (delivered)
                ConfirmOffer(tx, offer, ctx.clock.NowSeconds());
            else
                ReleaseOffer(tx, offer);
            tx.Commit();
            if (!delivered) ctx.log("Handoffs for " + facility + " not read by the workstation: queued again");
        } catch (const StoreError& e) {
            ctx.log(std::string("Handoff delivery to " + facility + " not recorded: ") + e.what());
        }
    };
}

// The poll of a session the operator disconnected: it ends, and the workstation hears KILL.
Response Disconnect(HostContext& ctx, Transaction& tx, const Session& session, std::int64_t now) {
    EndSession(tx, session.id);
    RemoveEndedUploads(tx, now);
    tx.Commit();
    ctx.log(session.controller + " at " + session.facility + " disconnected by the operator");
    return Reply(ReplyBuilder().Line(reply_commands::kDisconnect).Body());
}

// How many handoffs the reply may carry: as many as the workstation has free slots for,
// within the host's own limit. A workstation that does not say (an older one) is offered up
// to the host's limit, as before.
Result<int> HandoffRoom(std::string_view freeSlots, int perReply) {
    if (freeSlots.empty()) return perReply;
    int free = 0;
    const char* end = freeSlots.data() + freeSlots.size();
    const auto [stop, error] = std::from_chars(freeSlots.data(), end, free);
    if (error != std::errc() || stop != end || free < 0)
        return Failure{std::string(query_keys::kFreeSlots) + " is not a count of slots"};
    return std::min(free, perReply);
}

}  // namespace

std::optional<Response> CheckPollToken(HostContext& ctx, std::string_view queryStart) {
    // Only pairs followed by "&" have arrived whole.
    for (std::size_t amp; (amp = queryStart.find('&')) != std::string_view::npos; queryStart.remove_prefix(amp + 1)) {
        const std::string_view pair = queryStart.substr(0, amp);
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        if (key == query_keys::kUpload || equals == std::string_view::npos) break;
        if (key != query_keys::kToken) continue;
        const std::optional<std::string> token = PercentDecode(pair.substr(equals + 1));
        if (!token || !CheckField(key, *token, rules::kToken)) break;
        Transaction tx = ctx.db.Begin();
        if (!FindLiveSession(tx, TokenDigest(*token), ctx.clock.NowSeconds())) break;
        return std::nullopt;
    }
    Response refusal = Refuse(kNotSignedOn);
    refusal.close = true;
    return refusal;
}

Response Poll(HostContext& ctx, const QueryParams& params) {
    const auto values = ReadParams(params, {{query_keys::kVersion, rules::kVersion},
                                            {query_keys::kFacility, rules::kFacility},
                                            {query_keys::kToken, rules::kToken}});
    if (!values) return Refuse(values.reason());
    const auto [version, facility, token] = values.value();
    const std::int64_t now = ctx.clock.NowSeconds();

    // The upload is checked before the transaction, so that the database (for SQLite, its one
    // connection) is not held meanwhile. The check is bounded work whoever asks: a request
    // head beyond the small size comes this far only behind a live token (CheckPollToken),
    // and a smaller one has been read and decoded whole already.
    const auto uploaded =
        ReadParams(params, {{query_keys::kFreeSlots, rules::kFreeSlots}, {query_keys::kUpload, rules::kUpload}});
    if (!uploaded) return Refuse(uploaded.reason());
    const auto [freeSlots, upload] = uploaded.value();
    const Result<int> room = HandoffRoom(freeSlots, ctx.config.handoffsPerReply);
    if (!room) return Refuse(room.reason());
    const Result<CheckedUpload> checked = CheckFlightUpload(upload);
    if (!checked) return Refuse(checked.reason());
    const std::string& held = checked.value().heldCallsigns;

    Transaction tx = ctx.db.Begin();
    const Result<Session> access = CheckAccess(ctx, tx, token, facility, KilledSession::Accept);
    if (!access) return Refuse(access.reason());
    const Session& session = access.value();
    if (session.killRequested) return Disconnect(ctx, tx, session, now);
    TouchSession(tx, session.id, now);
    ReplaceUpload(tx, Upload{session.id, checked.value().flights, upload, held}, now);
    // Late in a sign-on the workstation may drop the reply, handoffs and all: they wait for
    // its next sign-on instead.
    const bool offering = now - session.signedOnAt < ctx.config.handoffOfferMinutes * 60;
    const Offer offer = offering ? OfferHandoffs(tx, session.facility, ctx.config.instance, now,
                                                 now - ctx.config.offerTimeoutSeconds, OfferRoom{room.value(), held})
                                 : Offer{};
    const std::vector<std::string> onLine =
        FacilitiesOnLine(tx, now - ctx.config.onLineSeconds, now, ctx.config.listLimit);
    tx.Commit();

    ReplyBuilder reply;
    reply.Line(reply_commands::kOnLine, onLine);
    for (const std::string& message : offer.messages) reply.Verbatim(message);
    Response response = Reply(reply.Body());
    if (!offer.messages.empty()) response.onDelivered = SettleOffer(ctx, offer.id, session.facility);
    return response;
}

}  // namespace skua::server
