/*
 * Routes each request by its script under the service path to the matching endpoint, and turns
 * storage and memory failures into replies. CheckLargeHead screens an oversized head before its
 * body is read, so only a poll to the client service with a live token may go on.
 * RecoverAfterRestart releases the offers of this instance only.
 */
#include "service/host.h"

#include <new>

#include "protocol/reply.h"
#include "service/endpoints.h"
#include "store/handoff_queue.h"
#include "wire/service_protocol.h"

namespace skua::server {
namespace {

// Caps the number of keys that ParseQuery accepts in one query.
constexpr std::size_t kMaxQueryKeys = 16;

Response UnknownRequest() {
    return Response{404, ErrorReply("Unknown request"), {}};
}

}  // namespace

Host::Host(Database& db, const HostClock& clock, const HostConfig& config, PilotSource pilots, const FixFinder* fixes,
           LogSink log)
    : m_ctx(db, clock, config, std::move(pilots), fixes, std::move(log)) {}

void Host::RecoverAfterRestart() {
    Transaction tx = m_ctx.db.Begin();
    ReleaseOffersOf(tx, m_ctx.config.instance);
    tx.Commit();
}

Response Host::Handle(const Request& request) {
    try {
        return Dispatch(request);
    } catch (const StoreUnavailable& e) {
        // A failed exchange, which the workstation rides out; an error reply would sign the
        // controller off.
        m_ctx.log(e.what());
        return Response{503, "Host database out of reach: try again\n", {}};
    } catch (const StoreError& e) {
        // Storage faults other than an unreachable database, and allocation failures, become an
        // ERROR reply so that the workstation shows a reason.
        m_ctx.log(e.what());
        return Refuse("Host storage failure: try again later");
    } catch (const std::bad_alloc&) {
        m_ctx.log("Out of memory while serving a request");
        return Refuse("Host busy: try again later");
    }
}

std::optional<Response> Host::CheckLargeHead(std::string_view headStart) {
    // "GET /Corvel/cgi-php/clientservice.php?ver=...&auth=TOKEN&...&ufds=..."
    const std::size_t blank = headStart.find(' ');
    // The target starts after the first space; with no space, the whole head is read as the
    // target.
    const std::string_view target = headStart.substr(blank == std::string_view::npos ? 0 : blank + 1);
    const std::size_t question = target.find('?');
    const std::string_view path = target.substr(0, question);
    // A head with no query, or one aimed at any script other than the client service, is refused
    // with 431 without reading further.
    if (question == std::string_view::npos || !path.starts_with(kServicePath) ||
        path.substr(kServicePath.size()) != scripts::kClientService)
        return Response{431, ErrorReply("Request too large"), {}, true};
    try {
        // CheckPollToken gets only the query after the question mark and returns nothing when the
        // head may go on; a store error there becomes a 503.
        return CheckPollToken(m_ctx, target.substr(question + 1));
    } catch (const StoreError& e) {
        m_ctx.log(e.what());
        return Response{503, "Host database out of reach: try again\n", {}, true};
    }
}

Response Host::Dispatch(const Request& request) {
    // Unknown paths and scripts get 404 before any query is parsed, so they cost no parsing.
    if (!request.path.starts_with(kServicePath)) return UnknownRequest();
    const std::string_view script = std::string_view(request.path).substr(kServicePath.size());
    const bool known = script == scripts::kClientService || script == scripts::kHandoff || script == scripts::kSearch ||
                       script == scripts::kBetaReport || script == scripts::kPositions;
    if (!known) return UnknownRequest();
    // A query that fails to parse or has too many keys is refused before any endpoint runs.
    const Result<QueryParams> params = ParseQuery(request.query, kMaxQueryKeys);
    if (!params) return Refuse(params.reason());
    if (script == scripts::kHandoff) return SubmitHandoff(m_ctx, params.value());
    if (script == scripts::kSearch) return SearchCallsign(m_ctx, params.value());
    if (script == scripts::kBetaReport) return SubmitBetaReport(m_ctx, params.value());
    if (script == scripts::kPositions) return Positions(m_ctx, params.value());
    // A poll always carries the flight upload, even an empty one; a sign-on never does.
    return params->Has(query_keys::kUpload) ? Poll(m_ctx, params.value()) : SignOn(m_ctx, params.value(), request);
}

}  // namespace skua::server
