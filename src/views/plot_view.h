#pragma once
// Zooming and panning the plot: the view arithmetic, without a window. The view never shows
// anything beyond the chart's box (65N..44N, 63W..5W): at the whole chart it is the box, and
// zoomed in its centre is kept far enough inside that the plot's edges stay on the chart.
#include <optional>
#include <string>
#include <string_view>

#include "plot_projection.h"

namespace skua {

// `view` moved only as far as needed to keep the plot on the chart, its zoom held within
// 0..kMostZoomSteps.
PlotView HeldOnChart(PlotView view);

// Zoomed in (`steps` > 0) or out by `steps` steps of kZoomStep around the plot point `at`,
// so that the chart's point under `at` stays under it (unless the chart's edge is reached).
PlotView ZoomedAround(const PlotView& view, int width, int height, PlotPoint at, int steps);

// Moved with the pointer: the chart under the plot follows a drag of (dx, dy) plot pixels.
PlotView Panned(const PlotView& view, int width, int height, int dx, int dy);

// The view as kept in skua.ini: "latitude longitude zoomSteps", e.g. "54.5000 -34.0000 0".
std::string ViewSetting(const PlotView& view);
// A kept view read back, held on the chart; none for a text that is not one.
std::optional<PlotView> ReadViewSetting(std::string_view text);

}  // namespace skua
