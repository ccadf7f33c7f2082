#pragma once
// The network's positions asked of the service host: every 15 seconds while signed on,
// through their own download, and the reply kept as the network's traffic. A reply that
// fails, is refused or is read from a feed more than a minute behind the clock changes
// nothing; after a minute without fresh positions the history says so once, until fresh
// ones come again.
#include <cstdint>

#include "core/download_port.h"
#include "core/network_traffic.h"
#include "core/station_context.h"
#include "net/ctl_async_download.h"

namespace skua {

inline constexpr int64_t kPositionsEverySeconds = 15;
inline constexpr int64_t kPositionsStaleSeconds = 60;
inline constexpr const char* kPositionsStaleLine = "NETWORK POSITIONS STALE";

// When positions were asked and last fresh, in UTC seconds since 1970.
struct PositionsLink {
    bool asking = false;  // signed on with the positions on: asking every 15 seconds
    int64_t lastAsked = 0;
    int64_t lastFresh = 0;
    bool staleShown = false;
};

// "<service base>positions.php?auth=<token>".
std::string PositionsUrl(const StationContext& ctx);

// Every second of the server timer: asks when 15 seconds have passed since the last request
// and none is under way, and tells the controller once when the positions have gone stale.
void AskNetworkPositions(StationContext& ctx, ctl_AsyncDownload& adlPositions, PositionsLink& link);

// A positions reply: true when it was applied to `traffic`.
bool adlPositions_Finished(StationContext& ctx, const AsyncProperty& prop, NetworkTraffic& traffic,
                           PositionsLink& link);

}  // namespace skua
