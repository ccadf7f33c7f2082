/*
 * Drives the positions requests from the server timer and applies their replies. The
 * PositionsLink, owned by the caller, carries the timing between the two functions.
 * AskNetworkPositions sets lastAsked and staleShown; adlPositions_Finished sets lastFresh and
 * clears staleShown when a reply is applied.
 */
#include "network_positions.h"

#include "core/zulu.h"
#include "service_request.h"
#include "wire/positions_protocol.h"

namespace skua {

namespace {

int64_t UtcNow(StationContext& ctx) { return UnixSeconds(ZuluNow(ctx.ports.clock)); }

}  // namespace

std::string PositionsUrl(const StationContext& ctx) {
    return ServiceRequestUrl(ctx.settings, scripts::kPositions, {{query_keys::kToken, ctx.state.AccessToken}});
}

void AskNetworkPositions(StationContext& ctx, ctl_AsyncDownload& adlPositions, PositionsLink& link) {
    const bool signedOn = ctx.state.ServerConnected && !ctx.state.AccessToken.empty();
    if (!signedOn || !ctx.settings.networkPositions) {
        // A reply to a request still out would bring positions in after the sign-off.
        if (link.asking) adlPositions.CancelDownloads();
        link.asking = false;
        return;
    }
    const int64_t now = UtcNow(ctx);
    if (!link.asking) {
        // The minute without fresh positions counts from the sign-on.
        link = {true, 0, now, false};
    }
    // Worked case: lastFresh 1000 and now 1061 give 61, which is over 60, so the line shows once
    // until a fresh reply clears staleShown.
    if (now - link.lastFresh > kPositionsStaleSeconds && !link.staleShown) {
        ctx.history.AddAndSelect(kPositionsStaleLine);
        link.staleShown = true;
    }
    // Only one request is out at a time: a reply still pending holds back the next one even after
    // 15 seconds.
    if (now - link.lastAsked >= kPositionsEverySeconds && adlPositions.CurrentDownloads().empty()) {
        link.lastAsked = now;
        adlPositions.Download(PositionsUrl(ctx));
    }
}

bool adlPositions_Finished(StationContext& ctx, const AsyncProperty& prop, NetworkTraffic& traffic,
                           PositionsLink& link) {
    if (prop.StatusCode != DownloadStatus::Complete) return false;
    const Result<PositionsReply> reply = ReadPositionsReply(prop.Value);
    if (!reply) return false;
    const int64_t now = UtcNow(ctx);
    // A failed, unreadable or unapplied reply leaves lastFresh alone, so the stale count keeps
    // running.
    if (traffic.Apply(reply.value(), now) != ReplyUse::Applied) return false;
    link.lastFresh = now;
    link.staleShown = false;
    return true;
}

}  // namespace skua
