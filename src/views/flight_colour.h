#pragma once
// The colour of a flight's circle and tag on the plot, before a conflict's red (its inner
// circles and its tag): orange while it is off its cleared level or route, magenta while its
// position report is overdue, yellow while it is the selected flight, else green. One rule
// for the redraw and for the mouse, so that an alerted flight keeps its colour between
// redraws too; and the same alerts in words, for a screen reader.
#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "core/station_context.h"
#include "plot_model.h"

namespace skua {

// What a flight on the plot is alerted for.
struct FlightAlerts {
    bool conflict = false;
    bool offLevel = false;
    bool offRoute = false;
    bool overdue = false;
};

FlightAlerts AlertsOf(const StationContext& ctx, const PlotModel& plot, int slot, const DateTime& utc);

uint32_t FlightColour(const StationContext& ctx, const PlotModel& plot, int slot, const DateTime& utc, bool selected);

// The same at the clock's present time.
uint32_t FlightColourNow(const StationContext& ctx, const PlotModel& plot, int slot, bool selected);

// "Conflict, level deviation, route deviation, overdue" (those that hold, strongest first),
// or "No alert".
std::string AlertWords(const FlightAlerts& alerts);

}  // namespace skua
