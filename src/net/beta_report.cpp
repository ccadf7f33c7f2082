/*
 * Event handlers of the beta-report panel. The menu item shows the panel. Send hides it, posts the
 * text with the version in front and the access token through the download component, and thanks
 * the controller before any reply arrives. The Finished handler clears the box only after a
 * complete download whose reply is not a refusal.
 */
#include "beta_report.h"

#include "core/reply_text.h"
#include "core/version.h"
#include "service_request.h"
#include "wire/service_protocol.h"

namespace skua {

void mnuSkuasBeta_Click(StationContext& ctx) {
    ctx.screen.frameBetaTesters.visible = true;
    ctx.screen.BringToFront(ctx.screen.frameBetaTesters);
}

void cmdBetaReportSend_Click(StationContext& ctx, ctl_AsyncDownload& adlBetaReport) {
    ScreenModel& s = ctx.screen;
    s.frameBetaTesters.visible = false;
    const std::string report = VersionText() + " " + s.txtBetaReport.text;
    adlBetaReport.Download(ServiceRequestUrl(
        ctx.settings, scripts::kBetaReport, {{query_keys::kReport, report}, {query_keys::kToken, ctx.state.AccessToken}}));
    ctx.ports.dialogs.Ask({"Beta report was submitted", "Thank You!", DialogButtons::Ok, DialogIcon::None});
}

void adlBetaReport_Finished(StationContext& ctx, const AsyncProperty& prop) {
    if (prop.StatusCode != DownloadStatus::Complete) return;
    if (ReadRefusal(ReplyText(prop.Value))) return;
    ctx.screen.txtBetaReport.text = "";
}

void cmdBetaReportCancel_Click(StationContext& ctx) { ctx.screen.frameBetaTesters.visible = false; }

}  // namespace skua
