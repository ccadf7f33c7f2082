#pragma once
// The entries of filed routes as the workstation reads them (the fixes built into it and
// today's oceanic areas), for the pilots of the network's feed. The host loads no track
// message: a route naming a track is read as the workstation reads it before one is loaded.
#include "feed/route_entries.h"

namespace skua::server {

RouteEntryReader NavRouteEntryReader();

}  // namespace skua::server
