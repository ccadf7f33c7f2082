#include "server_link.h"

#include "core/record_layout.h"
#include "core/reply_text.h"
#include "core/url_text.h"
#include "wire/flight_layouts.h"
#include "wire/split.h"
#include "core/version.h"
#include "flight_upload.h"
#include "handoff.h"
#include "service_reply.h"

namespace skua {

namespace {

constexpr int64_t kPollAfterSeconds = 60;
constexpr int64_t kMaxConnectMinutes = 59;

// A query value as sent: its trailing blanks dropped, the rest kept and encoded.
std::string QueryPiece(const char* key, std::string_view value) {
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    return std::string("&") + key + "=" + PercentEncode(value);
}

std::array<Control*, 5> SignOnFields(ScreenModel& s) {
    return {&s.txtNetworkServer, &s.txtNetworkName, &s.txtNetworkPassword, &s.listNetworkFacility,
            &s.listNetworkTrack};
}

void EnableSignOnFields(ScreenModel& s, bool enabled) {
    for (Control* c : SignOnFields(s)) c->enabled = enabled;
}

// Nothing more is heard of the requests still out: a reply to one of them must not sign
// the controller on again after a Disconnect.
void CancelRequestsUnderWay(ctl_AsyncDownload& adl) {
    while (!adl.CurrentDownloads().empty()) adl.CancelDownload(adl.CurrentDownloads().front());
}

void HandleOnlineList(StationContext& ctx, const std::vector<std::string_view>& fields) {
    // Every field but the command and the empty piece after the closing "||".
    for (size_t k = 1; k + 1 < fields.size() && k - 1 < ctx.state.OnlineList.size(); ++k)
        ctx.state.OnlineList[k - 1] = std::string(fields[k]);
}

// Handles the reply's command lines in order; false when a KILL line ended the handling.
bool HandleCommands(StationContext& ctx, const std::vector<std::string>& lines) {
    bool versionNoticeShown = false;
    for (const std::string& line : lines) {
        const std::vector<std::string_view> fields = SplitAll(line, kFieldSeparator);
        if (fields.size() < 2) continue;
        const std::string_view command = fields[0];
        if (command == "AUTH") {
            ctx.screen.txtNetworkAuth.text = std::string(fields[1]);
        } else if (command == "LIST") {
            HandleOnlineList(ctx, fields);
        } else if (command == kHandoffCommand) {
            ReceiveHandoff(ctx, line);
        } else if (command == "VERSION" && !versionNoticeShown) {
            ctx.history.Add("NEW VERSION OF SOFTWARE IS AVAILABLE");
            versionNoticeShown = true;
        } else if (command == "KILL") {
            ctx.state.ServerConnected = false;
            ctx.history.AppendLog("Received mandatory disconnect command from the server.");
            ctx.screen.txtNetworkData.text = "KILL CMD RX FM SRVR";
            return false;
        }
    }
    return true;
}

void ShowRefusal(StationContext& ctx, std::string_view firstLine) {
    const std::vector<std::string_view> fields = SplitAll(firstLine, kFieldSeparator);
    const std::string_view reason = fields.size() > 1 ? fields[1] : firstLine;
    ctx.ports.dialogs.Ask({ClipForDisplay(reason, kMessageBytes), "ERROR", DialogButtons::Ok, DialogIcon::Stop});
}

}  // namespace

void PrepareSignOnPanel(StationContext& ctx) {
    ctx.screen.txtNetworkPassword.text = ctx.settings.signOnPassword;
    ctx.screen.txtNetworkServer.text = ctx.settings.serviceHost + "/Corvel";
}

std::string FormFacilityID(const ScreenModel& s) {
    std::string id = s.listNetworkFacility.CurrentText();
    if (id.empty()) return id;
    if (s.listNetworkTrack.current >= 0) id += " " + s.listNetworkTrack.CurrentText();
    return id;
}

std::string ClientServiceUrl(const StationContext& ctx, const std::string& facilityId, bool withUpload) {
    const ScreenModel& s = ctx.screen;
    std::string url = ctx.settings.ServiceBase() + "clientservice.php?ver=" + VersionText();
    url += QueryPiece("fcid", facilityId);
    url += QueryPiece("user", s.txtNetworkName.text);
    url += QueryPiece("auth", s.txtNetworkAuth.text);
    url += QueryPiece("pass", s.txtNetworkPassword.text);
    if (withUpload) url += "&ufds=" + PercentEncode(BuildFlightUpload(ctx.flights));
    return url;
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
    s.cmdNetworkConnect.enabled = false;
    if (s.cmdNetworkConnect.text == "Disconnect") {
        st.ServerConnected = false;
        st.FacilityID = "";
        CancelRequestsUnderWay(adlPingServer);
        return;
    }
    st.ConnectTime = ctx.ports.clock.LocalNow();
    EnableSignOnFields(s, false);
    s.shpNetworkStatus.back = Colour::FromRgb(kLampRequested);
    st.FacilityID = FormFacilityID(s);
    s.lblNetworkFACID.text = st.FacilityID;
    adlPingServer.Download(ClientServiceUrl(ctx, st.FacilityID, false));
}

void TimerServer_Timer(StationContext& ctx, ctl_AsyncDownload& adlPingServer) {
    ScreenModel& s = ctx.screen;
    WindowState& st = ctx.state;
    const DateTime now = ctx.ports.clock.LocalNow();
    if (!st.PollClockSet) {
        st.LastPollTime = now;
        st.PollClockSet = true;
    }

    s.shpNetworkStatus.back = Colour::FromRgb(st.ServerConnected ? kLampSignedOn : kLampSignedOff);
    s.cmdNetworkConnect.text = st.ServerConnected ? "Disconnect" : "Connect";
    s.cmdNetworkConnect.enabled = true;
    EnableSignOnFields(s, !st.ServerConnected);

    if (st.ServerConnected && now.ToSeconds() - st.LastPollTime.ToSeconds() > kPollAfterSeconds) {
        st.LastPollTime = now;
        st.PollClockSet = false;
        adlPingServer.Download(ClientServiceUrl(ctx, FormFacilityID(s), true));
    }
}

void adlPingServer_Finished(StationContext& ctx, const AsyncProperty& prop) {
    ScreenModel& s = ctx.screen;
    WindowState& st = ctx.state;
    if (MinuteBoundariesBetween(st.ConnectTime, ctx.ports.clock.LocalNow()) > kMaxConnectMinutes) {
        st.ServerConnected = false;
        ctx.history.AppendLog("Network disconnect: exceed max connect time");
        s.txtNetworkData.text = "DSCN XCD MAX TIM";
        return;
    }

    if (prop.StatusCode == kAsyncStatusComplete) {
        const std::string text = ReplyText(prop.Value);
        if (IsErrorReply(text)) {
            st.ServerConnected = false;
            ShowRefusal(ctx, FirstLine(text));
        } else {
            st.ServerConnected = true;
            st.OnlineList.fill({});
            if (!HandleCommands(ctx, ReplyLines(text))) return;
        }
        s.txtNetworkData.text = ClipForDisplay(text, kReplyBoxBytes);
    } else {
        // The link keeps its state, so the lamp alone would not tell the controller that
        // the polls are failing; the panel says why.
        s.txtNetworkData.text = ClipForDisplay(prop.Status, kReplyBoxBytes);
    }

    ++st.PingCount;
    s.lblPing.text = std::to_string(st.PingCount);
}

void adlPingServer_Progress(StationContext& ctx) { ctx.screen.txtNetworkData.text = "connecting..."; }

}  // namespace skua
