#pragma once
// Comments, suggestions and bug reports from the controller to the program's makers.
#include "core/download_port.h"
#include "core/station_context.h"
#include "net/ctl_async_download.h"

namespace skua {

void mnuSkuasBeta_Click(StationContext& ctx);
// Sends the report with the program's version in front and the sender's access token
// beside it, and thanks the controller at once.
void cmdBetaReportSend_Click(StationContext& ctx, ctl_AsyncDownload& adlBetaReport);
// The report box empties only once the host has taken the report; a refusal ("ERROR" in
// the first line) or a failed request keeps the text for another try.
void adlBetaReport_Finished(StationContext& ctx, const AsyncProperty& prop);
void cmdBetaReportCancel_Click(StationContext& ctx);

}  // namespace skua
