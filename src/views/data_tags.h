#pragma once
// The data tags on the plot, worked with the mouse: press a tag to select its flight and
// read it out, drag to move the selected tag with its leader line following, double-click
// to open the flight, press the plot itself to mark every tag cyan until the next redraw.
// Mouse positions are plot pixels.
#include <functional>
#include <string>

#include "core/station_context.h"
#include "plot_model.h"

namespace skua {

// Mouse buttons as the handlers receive them; several may be held at once during a move.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// The read-out line of a flight: "ENRT/ " callsign, level, Mach, next point and estimate,
// or for an inbound flight "INBD/ " last point and time, level, Mach, callsign.
std::string TagReadOut(const FlightSlot& f);

// Any button holds the tag (no redraw until released); the left button also selects the
// flight: the previous selection turns green again, this tag turns yellow on an opaque
// background, goes to the back of the tags, and its read-out is added to the history
// (not the log) and scrolled into view.
void DataTag_MouseDown(StationContext& ctx, PlotModel& plot, int slot, int button);
void DataTag_MouseUp(StationContext& ctx);
// Hides the plot and opens the flight in the flight form.
void DataTag_DblClick(StationContext& ctx, int slot, const std::function<void(const std::string&)>& OpenFlight);

// Every tag transparent and cyan. Selection and the held state stay as they are.
void picPlot_MouseDown(StationContext& ctx, PlotModel& plot);
// While the left button is held and a flight is selected, its tag follows the pointer
// (pointer at the tag's middle) and its leader line follows the tag.
void picPlot_MouseMove(StationContext& ctx, PlotModel& plot, int buttons, PlotPoint pointer);
void picPlot_MouseUp(StationContext& ctx);

}  // namespace skua
