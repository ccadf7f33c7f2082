#pragma once
// The host's services, one function per script the workstation calls under
// "/Corvel/cgi-php/". Each checks every value it reads and answers "ERROR||reason||"
// for anything it cannot accept.
#include <optional>
#include <string_view>

#include "http/exchange.h"
#include "http/query.h"
#include "service/host_context.h"

namespace skua::server {

// clientservice.php without "ufds": name and password give an access token ("AUTH"),
// the controllers on line ("LIST") and, for an older program, "VERSION".
Response SignOn(HostContext& ctx, const QueryParams& params, const Request& request);
// clientservice.php with "ufds": keeps the upload and answers "LIST" and the handoffs
// waiting for this facility, or "KILL" when an operator has disconnected it.
Response Poll(HostContext& ctx, const QueryParams& params);
// The start of a poll's query, before its upload has arrived: a refusal unless an access
// token of a live session comes in it before the upload ("auth" before "ufds").
std::optional<Response> CheckPollToken(HostContext& ctx, std::string_view queryStart);
// handoff.php: queues a handoff from the token's own facility; "RXOK" once it is stored.
Response SubmitHandoff(HostContext& ctx, const QueryParams& params);
// search.php: the network's flight plan of a callsign and where the pilot is now.
Response SearchCallsign(HostContext& ctx, const QueryParams& params);
// positions.php: the network's pilots in the North Atlantic box, each with the facility
// that holds it, for a signed-on workstation at most once every few seconds.
Response Positions(HostContext& ctx, const QueryParams& params);
// betareport.php: keeps a controller's report for the program's makers.
Response SubmitBetaReport(HostContext& ctx, const QueryParams& params);

}  // namespace skua::server
