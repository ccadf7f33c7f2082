/*
 * Signs the controller on to the service host and keeps the link alive with polls. Connect sends
 * one client-service request without an upload. While connected, the server timer then sends a
 * poll carrying the held flights and the free-slot count each time more than 60 seconds have
 * passed. Every reply goes through adlPingServer_Finished, which sets the connected flag from a
 * refusal or an acceptance and hands the command lines to HandleCommands. The timer then redraws
 * the lamp, the button and the sign-on fields from that flag.
 */
#include "server_link.h"

#include <algorithm>

#include "core/reply_text.h"
#include "core/version.h"
#include "wire/service_protocol.h"
#include "flight_upload.h"
#include "handoff.h"
#include "service_reply.h"
#include "service_request.h"

namespace skua {

namespace {

constexpr int64_t kPollAfterSeconds = 60;
constexpr int64_t kMaxConnectMinutes = 59;
// What the screen shows for the access token.
constexpr std::string_view kTokenMask = "********";

// A sign-on value as sent: its trailing blanks dropped, the rest kept.
std::string_view WithoutTrailingBlanks(std::string_view value) {
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    return value;
}

// The five sign-on inputs are always enabled or disabled together.
std::array<Control*, 5> SignOnFields(ScreenModel& s) {
    return {&s.txtNetworkServer, &s.txtNetworkName, &s.txtNetworkPassword, &s.listNetworkFacility,
            &s.listNetworkTrack};
}

void EnableSignOnFields(ScreenModel& s, bool enabled) {
    for (Control* c : SignOnFields(s)) c->enabled = enabled;
}

void HandleOnlineList(std::array<std::string, kStateListCapacity>& onlineList,
                      const std::vector<std::string_view>& fields) {
    // Every field but the empty piece after the closing "||".
    for (size_t k = 0; k + 1 < fields.size() && k < onlineList.size(); ++k) onlineList[k] = std::string(fields[k]);
}

// Handles the reply's command lines in order; false when a KILL line ended the handling.
bool HandleCommands(StationContext& ctx, const std::vector<std::string>& lines) {
    // The new-version notice is added at most once per reply, however many such lines the reply
    // carries.
    bool versionNoticeShown = false;
    for (const std::string& line : lines) {
        const std::optional<ReplyLine> read = ReadReplyLine(line);
        if (!read) continue;
        const std::string_view command = read->command;
        if (command == reply_commands::kToken) {
            // The first field becomes the token; an empty field clears both the token and the
            // masked box.
            ctx.state.AccessToken = std::string(read->fields.front());
            ctx.screen.txtNetworkAuth.text = ctx.state.AccessToken.empty() ? "" : std::string(kTokenMask);
        } else if (command == reply_commands::kOnLine) {
            HandleOnlineList(ctx.state.OnlineList, read->fields);
        } else if (command == reply_commands::kHandoff) {
            // The whole line is passed on, because ReceiveHandoff reads the message itself.
            ReceiveHandoff(ctx, line);
        } else if (command == reply_commands::kNewVersion && !versionNoticeShown) {
            ctx.history.Add("NEW VERSION OF SOFTWARE IS AVAILABLE");
            versionNoticeShown = true;
        } else if (command == reply_commands::kDisconnect) {
            ctx.state.ServerConnected = false;
            ctx.history.AppendLog("Received mandatory disconnect command from the server.");
            ctx.screen.txtNetworkData.text = "KILL CMD RX FM SRVR";
            // Lines after the disconnect line are not handled. The caller also skips the data box
            // and the ping count.
            return false;
        }
    }
    return true;
}

// The reply as the data box shows it: the token of each token line masked.
std::string ShownReply(std::string_view text) {
    // The masked token line is built once per reply and reused for every token line.
    const std::string mask[] = {std::string(kTokenMask)};
    const std::string maskedLine = BuildReplyLine(reply_commands::kToken, mask);
    std::string shown;
    while (!text.empty()) {
        // next is the index just past the next '\n', or the rest of the text when none is left:
        // npos is capped at size−1, then 1 is added. For "A\nB", next is 2 and then 1.
        const size_t next = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = text.substr(0, next);
        std::string_view content = line;
        while (content.ends_with('\n') || content.ends_with('\r')) content.remove_suffix(1);
        const std::optional<ReplyLine> read = ReadReplyLine(content);
        // A token line with an empty token has nothing to hide and is shown as received.
        if (read && read->command == reply_commands::kToken && !read->fields.front().empty()) {
            shown += maskedLine;
            shown += line.substr(content.size());
        } else {
            shown += line;
        }
        text.remove_prefix(next);
    }
    return shown;
}

void ShowRefusal(StationContext& ctx, std::string_view reason) {
    ctx.ports.dialogs.Ask({ClipForDisplay(reason, kMessageBytes), "ERROR", DialogButtons::Ok, DialogIcon::Stop});
}

}  // namespace

void PrepareSignOnPanel(StationContext& ctx) {
    ctx.screen.txtNetworkPassword.text = ctx.settings.signOnPassword;
    ctx.screen.txtNetworkServer.text = ctx.settings.serviceHost + "/Corvel";
}

std::string FormFacilityID(const ScreenModel& s) {
    std::string id = s.listNetworkFacility.CurrentText();
    // No facility chosen gives an empty ID even when a track is chosen; otherwise the track
    // follows after one space.
    if (id.empty()) return id;
    if (s.listNetworkTrack.current >= 0) id += " " + s.listNetworkTrack.CurrentText();
    return id;
}

std::string ClientServiceUrl(const StationContext& ctx, const std::string& facilityId, bool withUpload) {
    const ScreenModel& s = ctx.screen;
    const std::string version = VersionText();
    const std::string upload = withUpload ? BuildFlightUpload(ctx.flights) : std::string();
    std::vector<QueryPair> query{{query_keys::kVersion, version},
                                 {query_keys::kFacility, WithoutTrailingBlanks(facilityId)},
                                 {query_keys::kUser, WithoutTrailingBlanks(s.txtNetworkName.text)},
                                 {query_keys::kToken, ctx.state.AccessToken},
                                 {query_keys::kPassword, WithoutTrailingBlanks(s.txtNetworkPassword.text)}};
    const std::string freeSlots = std::to_string(ctx.flights.FreeSlotCount());
    // Only polls carry the free-slot count and the upload. The sign-on request sends version,
    // facility, user, token and password.
    if (withUpload) {
        query.emplace_back(query_keys::kFreeSlots, freeSlots);
        query.emplace_back(query_keys::kUpload, upload);
    }
    return ServiceRequestUrl(ctx.settings, scripts::kClientService, query);
}

void cmdNetwork_Click(StationContext& ctx) {
    Control& panel = ctx.screen.frameNetwork;
    if (panel.visible) {
        panel.visible = false;
        return;
    }
    panel.visible = true;
    ctx.screen.BringToFront(panel);
}

void cmdNetworkConnect_Click(StationContext& ctx, ctl_AsyncDownload& adlPingServer) {
    ScreenModel& s = ctx.screen;
    WindowState& st = ctx.state;
    // The button stays disabled until the next timer tick re-enables it, so a second click cannot
    // send twice meanwhile.
    s.cmdNetworkConnect.enabled = false;
    // The button's text, set by the timer from the connected flag, decides between signing off and
    // signing on.
    if (s.cmdNetworkConnect.text == "Disconnect") {
        st.ServerConnected = false;
        st.FacilityID = "";
        // A reply to a request still out must not sign the controller on again.
        adlPingServer.CancelDownloads();
        return;
    }
    // ConnectTime starts the count that adlPingServer_Finished checks against the 59-minute limit.
    st.ConnectTime = ctx.ports.clock.LocalNow();
    EnableSignOnFields(s, false);
    // The requested colour lasts until the timer repaints the lamp from the connected flag.
    s.shpNetworkStatus.back = Colour::FromRgb(kLampRequested);
    st.FacilityID = FormFacilityID(s);
    s.lblNetworkFACID.text = st.FacilityID;
    adlPingServer.Download(ClientServiceUrl(ctx, st.FacilityID, false));
}

void TimerServer_Timer(StationContext& ctx, ctl_AsyncDownload& adlPingServer) {
    ScreenModel& s = ctx.screen;
    WindowState& st = ctx.state;
    const DateTime now = ctx.ports.clock.LocalNow();
    // After each poll the flag is cleared, so the next tick resets LastPollTime again. The 60
    // seconds therefore count from the tick after the poll.
    if (!st.PollClockSet) {
        st.LastPollTime = now;
        st.PollClockSet = true;
    }

    s.shpNetworkStatus.back = Colour::FromRgb(st.ServerConnected ? kLampSignedOn : kLampSignedOff);
    s.cmdNetworkConnect.text = st.ServerConnected ? "Disconnect" : "Connect";
    s.cmdNetworkConnect.enabled = true;
    EnableSignOnFields(s, !st.ServerConnected);

    // The gap must be strictly more than 60 seconds: a poll last at 10:00:00 is followed at
    // 10:01:01 at the earliest.
    if (st.ServerConnected && now.ToSeconds() - st.LastPollTime.ToSeconds() > kPollAfterSeconds) {
        st.LastPollTime = now;
        st.PollClockSet = false;
        adlPingServer.Download(ClientServiceUrl(ctx, FormFacilityID(s), true));
    }
}

void adlPingServer_Finished(StationContext& ctx, const AsyncProperty& prop) {
    ScreenModel& s = ctx.screen;
    WindowState& st = ctx.state;
    // Checked before the reply is read. Once more than 59 minute boundaries have passed since
    // Connect, any answer, including a failed one, signs the controller off. That answer is not
    // shown and not counted.
    if (MinuteBoundariesBetween(st.ConnectTime, ctx.ports.clock.LocalNow()) > kMaxConnectMinutes) {
        st.ServerConnected = false;
        ctx.history.AppendLog("Network disconnect: exceed max connect time");
        s.txtNetworkData.text = "DSCN XCD MAX TIM";
        return;
    }

    if (prop.StatusCode == DownloadStatus::Complete) {
        const std::string text = ReplyText(prop.Value);
        if (const std::optional<std::string_view> refusal = ReadRefusal(text)) {
            st.ServerConnected = false;
            ShowRefusal(ctx, *refusal);
        } else {
            st.ServerConnected = true;
            // The online list is emptied before each accepted reply, so a controller no longer
            // listed drops out.
            st.OnlineList.fill({});
            if (!HandleCommands(ctx, ReplyLines(text))) return;
        }
        // Refusals and accepted replies are both shown, with tokens masked and clipped to the box.
        s.txtNetworkData.text = ClipForDisplay(ShownReply(text), kReplyBoxBytes);
    } else {
        // The link keeps its state, so the lamp alone would not tell the controller that
        // the polls are failing; the panel says why.
        s.txtNetworkData.text = ClipForDisplay(prop.Status, kReplyBoxBytes);
    }

    // The count includes refusals and failed requests, but not replies stopped by the time limit
    // or a disconnect line.
    ++st.PingCount;
    s.lblPing.text = std::to_string(st.PingCount);
}

// Any progress event overwrites the data box until the Finished handler replaces it.
void adlPingServer_Progress(StationContext& ctx) { ctx.screen.txtNetworkData.text = "connecting..."; }

}  // namespace skua
