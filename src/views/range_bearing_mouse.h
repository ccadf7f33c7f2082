#pragma once
// The right button on the plot measures: pressed, it starts a range and bearing line at the
// pointer (from the flight when pressed on its symbol or tag) and holds the redraw only
// while it is down; dragged, the line follows the pointer; released, the line ends there,
// on a flight if released on one. A right click without a drag removes the line.
#include <optional>

#include "core/station_context.h"
#include "plot_model.h"

namespace skua {

void RangeBearing_MouseDown(StationContext& ctx, PlotModel& plot, std::optional<int> flight, PlotPoint at);
void RangeBearing_MouseMove(StationContext& ctx, PlotModel& plot, PlotPoint at);
void RangeBearing_MouseUp(StationContext& ctx, PlotModel& plot, std::optional<int> flight, PlotPoint at);

// Removes the line; false when none was shown.
bool RemoveRangeBearing(PlotModel& plot);

}  // namespace skua
