#pragma once
// Handing a flight to another controller on line and receiving theirs: the handoff panel,
// the request with its "RXOK" confirmation, pending flights from poll replies, and their
// acceptance by the banner of the flight form.
#include <string>

#include "core/download_port.h"
#include "core/station_context.h"
#include "net/ctl_async_download.h"

namespace skua {

// "Handoff": the panel with the controllers on line, other than this one.
void cmdHandoff_Click(StationContext& ctx);
void cmdHandoffCancel_Click(StationContext& ctx);

// Sends the open flight to the selected controller. The request carries the sender's
// access token beside the message, so the host can check the sender is who it says.
void cmdHandoffOK_Click(StationContext& ctx, ctl_AsyncDownload& adlHandoff);

// The host's answer. An answer whose first command is "RXOK" marks as handed off the flight
// the request's message named, to the controller it was sent to, whatever the form shows by
// the time the answer comes.
void adlHandoff_Finished(StationContext& ctx, const AsyncProperty& prop);

// A "HANDOFF" line of a poll reply: the flight joins the table as pending (state 1). Pieces
// beyond the message's are left unread. A line that is no handoff message, names no sender,
// receiver or callsign, holds binary bytes or a callsign already in the table, or finds no
// free slot, is dropped without a word.
void ReceiveHandoff(StationContext& ctx, const std::string& line);

// The banner of a pending flight: accepts it and shows the transfers view.
void lblHandoffData_Click(StationContext& ctx);

}  // namespace skua
