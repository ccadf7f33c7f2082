#pragma once
// The controller's range and bearing line: dragged with the right button from a point of
// the chart, or from a flight (pressed on its symbol or tag), to the pointer. Released on
// another flight it joins the two flights and follows both as they move; elsewhere it stays
// where it was released, until the right button is clicked again or Escape is pressed. At
// its end it shows the true course and the distance, and from a flight the minutes to the
// end at that flight's speed.
#include <optional>
#include <string>

#include "core/flight_store.h"
#include "core/geo_point.h"
#include "plot_projection.h"

namespace skua {

// One end of the line: a fixed point of the chart, or a flight (slot >= 0) wherever it is.
struct RangeEnd {
    GeoPoint point;
    int slot = -1;
};

struct RangeBearing {
    bool shown = false;
    bool dragging = false;  // the right button is still down
    PlotPoint pressedAt;
    RangeEnd from, to;
};

// The line as drawn.
struct RangeLine {
    PlotPoint from, to;
    std::string text;
};

// "274° 123NM", and " 15MIN" when `speedKt` is given: course to the nearest degree (360 for
// north), distance and minutes to the nearest whole one. "" for two ends at one place.
std::string RangeBearingText(const GeoPoint& from, const GeoPoint& to, std::optional<double> speedKt);

// Where an end is now: a flight's present position, or the point.
GeoPoint PositionOf(const RangeEnd& end, const FlightStore& flights);

// The line for the plot as the flights are now; none when not shown or an end's flight has
// gone (no longer held or without a position).
std::optional<RangeLine> DrawRangeBearing(const RangeBearing& measure, const FlightStore& flights,
                                          const PlotProjection& projection);

}  // namespace skua
