#pragma once
// Clearance entry: "NEW" opens the flight form for a new flight, the controller types the
// clearance and confirms with "OK" or Enter; "CANCEL" or Escape closes the form. The two
// caption-label shortcuts of the form serve the position report too.
#include "core/station_context.h"

namespace skua {

class WaypointResolver;

// Opens the flight form for a new flight in the lowest free slot. With all 1000 slots
// taken the form stays closed and the controller is told the table is full.
void cmdNew_Click(StationContext& ctx);

// Stores the clearance typed into the form (also Enter while the entry mode is "new").
// Refuses an empty callsign and one already in the table; works out the estimate for the
// next point when none was typed; writes the " NEW/ " line to the history and the log and
// shows the rebuilt main list.
void cmdNewFlightPlan_Click(StationContext& ctx, WaypointResolver& resolver);

// Closes the form and shows the main list; nothing is stored, the boxes keep their text
// and the entry mode stays as it was (also Escape).
void cmdCancelNewFlightPlan_Click(StationContext& ctx);

// The stored reporting point (the label above its box) into the reporting point's box.
void lblWPT1_Click(StationContext& ctx);
// One point along the route: the stored next point becomes the reporting point, the point
// after it the next point; the focus goes to the time over the point.
void lblWPT1Z_Click(StationContext& ctx);

}  // namespace skua
