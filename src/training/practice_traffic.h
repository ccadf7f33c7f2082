#pragma once
// "SIM": the flight form filled with a practice flight, ready for the controller to enter
// as a clearance or cancel. The flight table is not touched.
#include <string>

#include "core/date_time.h"
#include "core/station_context.h"
#include "nav/waypoint_resolver.h"

namespace skua {

// Estimate "hhnn" at `WPT2` for a flight over `WPT1` at `zulu`, at Mach `Mach` (hundredths)
// taken as 576 knots per Mach unit whatever the level; the flying time is rounded to whole
// minutes and the date rolls over at midnight. A coordinate fix "5030" is read directly
// (50N 30W), a named fix through the resolver. "" when a fix has no position or the speed
// is not above 0.
std::string PracticeEstimate(WaypointResolver& resolver, const DateTime& zulu, const std::string& WPT1,
                             const std::string& WPT2, const std::string& Mach);

// Opens the form for a new flight (as "NEW" does), fills it with a practice flight over its
// reporting point now, with the estimate for the next point, and brings it into view.
void Command4_Click(StationContext& ctx, WaypointResolver& resolver);

}  // namespace skua
