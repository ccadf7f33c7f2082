/*
 * Handles the NAT track message. Download disables its menu item and starts the fetch; the
 * finished download keeps the reply lines that look like tracks and shows them; View toggles the
 * text view.
 */
#include "nat_message.h"

#include "core/reply_text.h"
#include "core/text.h"

namespace skua {

namespace {

// A track line's first word is one character long, as in "A ..."; "NAT ..." and empty lines do not
// count.
bool IsTrackLine(std::string_view line) { return CharCount(line.substr(0, line.find(' '))) == 1; }

}  // namespace

std::vector<std::string> NATTrackLines(std::string_view text) {
    std::vector<std::string> tracks;
    for (std::string& line : ReplyLines(text)) {
        if (tracks.size() == kStateListCapacity) break;
        if (IsTrackLine(line)) tracks.push_back(std::move(line));
    }
    return tracks;
}

void adlNAT_Finished(StationContext& ctx, const AsyncProperty& prop) {
    if (prop.StatusCode != DownloadStatus::Complete) return;
    const std::vector<std::string> tracks = NATTrackLines(ReplyText(prop.Value));

    std::string view;
    for (const std::string& line : tracks) view += line + "\r\n";
    ctx.screen.txtNATS.text = std::move(view);
    // An empty reply clears the view but leaves the earlier tracks and NATLoaded as they were.
    if (tracks.empty()) return;

    // Clearing first drops entries left over from a longer earlier message.
    ctx.state.NATLines.fill({});
    std::copy(tracks.begin(), tracks.end(), ctx.state.NATLines.begin());
    ctx.state.NATLoaded = true;
}

void mnuNATSDownload_Click(StationContext& ctx, const std::function<void()>& FetchNATMessage) {
    Control& item = ctx.screen.mnuNATSDownload;
    if (item.value != 0) return;
    item.value = 1;
    item.enabled = false;
    FetchNATMessage();
}

void mnuNATSView_Click(StationContext& ctx) {
    Control& view = ctx.screen.txtNATS;
    if (view.visible) {
        view.visible = false;
        return;
    }
    view.rect = {0, 0, ctx.screen.Frame1.rect.width, ctx.screen.Form1.rect.height};
    view.visible = true;
    ctx.screen.BringToFront(view);
}

}  // namespace skua
