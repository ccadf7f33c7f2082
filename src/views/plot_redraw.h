#pragma once
// The plot ("FDD"): every held flight at its present position with its circle, data tag and
// leader line, over the chart, with the NAT tracks underneath when "Plot FDD" is checked.
#include <functional>
#include <string>

#include "core/station_context.h"
#include "nav/waypoint_resolver.h"
#include "plot_model.h"

namespace skua {

// The projection onto the plot as the screen and the controller's view have it now.
PlotProjection CurrentProjection(const ScreenModel& s, const PlotView& view);

// The tag text: callsign, then level, direction arrow ("<" westbound, else ">"), "M" and
// Mach; a third line with equipment and origin/destination unless both are empty. Lines
// are joined with CR LF.
void BuildTagCaption(const FlightSlot& f, std::string& caption);

// "FDD": shows the plot in front of the view area and the flight form, gives it the
// keyboard, and draws it.
void cmdMap_Click(StationContext& ctx, PlotModel& plot, WaypointResolver& resolver,
                  const std::function<void()>& FetchNATMessage);

// Redraws the whole plot for its current size (picPlot's rect), whether or not it is on
// screen: the bare chart, the NAT tracks when the overlay is on, then every held flight in
// slot order. Flights without a position keep their tag as it was; tags of flights not
// held are hidden. A tag moves with its symbol, keeping the offset the controller dragged
// it to. Stops at the slot where it finds a tag held (MouseIsDown), so it never overwrites
// a drag.
void DrawPlot(StationContext& ctx, PlotModel& plot, WaypointResolver& resolver,
              const std::function<void()>& FetchNATMessage);

// The first 100 track lines of the NAT message as dotted lines through their resolved
// fixes (at most 19; an unknown fix is left out, and reported once by the resolver), with
// the track letter at the first; without a loaded message it asks for one instead and draws
// nothing.
void DrawNATTracks(StationContext& ctx, PlotModel& plot, WaypointResolver& resolver,
                   const std::function<void()>& FetchNATMessage);

}  // namespace skua
