#pragma once
// The North Atlantic track message: fetching the published page, picking out its track
// lines for the plot and the text view, and the "Download" and "View Text" menu entries.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/download_port.h"
#include "core/station_context.h"

namespace skua {

// The track lines of a decoded page, in message order: every examined line (split on CR LF,
// the text after the last CR LF not examined) whose first word, up to the first single
// space, is exactly one character. Lines are kept whole, a trailing CR included; at most
// kStateListCapacity.
std::vector<std::string> NATTrackLines(std::string_view text);

// The reply of the track message download. A failed download changes nothing. A page with
// track lines replaces the whole store, so yesterday's tracks beyond today's count are not
// drawn; a page without any empties the text view and keeps the store.
void adlNAT_Finished(StationContext& ctx, const AsyncProperty& prop);

// "Download": fetches once, then stays checked and disabled until the hourly re-arm.
void mnuNATSDownload_Click(StationContext& ctx, const std::function<void()>& FetchNATMessage);

// "View Text": shows the track lines at the top left of the window, as wide as the flight
// form and as tall as the window, in front of everything; or hides them again.
void mnuNATSView_Click(StationContext& ctx);

}  // namespace skua
