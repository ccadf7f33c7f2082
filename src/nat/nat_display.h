#pragma once
// The switch that lays the NAT tracks over the plot.
#include "core/station_context.h"

namespace skua {

// "Plot FDD": turns the overlay on or off and says so in the history (not in the log).
void mnuNATSFDDDisplay_Click(StationContext& ctx);

}  // namespace skua
