#pragma once
// Looking a callsign up among the pilots on the network, to fill the flight form with
// what the network knows of its flight plan.
#include <string>
#include <string_view>

#include "core/download_port.h"
#include "core/station_context.h"
#include "nav/oceanic_area.h"
#include "nav/waypoint_resolver.h"
#include "net/ctl_async_download.h"

namespace skua {

// "Search": asks first, then requests the callsign typed in the flight number box.
void cmdCallsignQuery_Click(StationContext& ctx, ctl_AsyncDownload& adlSearch);

// A double-click on the orange cross of a pilot coming without a clearance: the new flight
// form opens with its callsign typed and the search runs at once, unasked, so that the
// clearance is two clicks away.
void NoClearanceCross_DblClick(StationContext& ctx, ctl_AsyncDownload& adlSearch, const std::string& callsign);

// The flight plan found: route, origin and destination, equipment, remarks and cruise
// level into the form; for a new flight also the oceanic entry, the points after it, the
// direction and the Mach read from the route; then where the pilot is now in a message, or
// in the history for a search started from the plot.
void adlSearch_Finished(StationContext& ctx, const AsyncProperty& prop, const WaypointResolver& fixes,
                        const OceanicArea& area);

// The aircraft type out of a "/"-separated equipment field: "B744/L" and "H/B744/L" give
// "B744"; one part, or five and more, stay whole.
std::string EquipmentFromPlan(std::string_view field);

// A cruise altitude in feet as a flight level: "35000" gives "350", no number gives "0".
std::string LevelFromAltitude(std::string_view field);

}  // namespace skua
