#pragma once
// The controller's own fix file, read once at start-up.
#include "core/station_context.h"
#include "nav/waypoint_resolver.h"

namespace skua {

// Reads the fix file that the settings name (if any) into the resolver and says in the
// history what was read: "MESG/ NAVDATA n FIXES FROM <file>" (", m LINES SKIPPED" when
// lines were bad), or "MESG/ NAVDATA <file> NOT READ: <reason>". The built-in fixes work
// whatever becomes of the file.
void LoadFixFile(StationContext& ctx, WaypointResolver& resolver);

}  // namespace skua
