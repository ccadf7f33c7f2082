#pragma once
// The chart laid out for one plot size: what the painter draws, in plot pixels, before any
// flight. Made again whenever the plot changes size, so the chart stays sharp.
#include <string>
#include <vector>

#include "chart_data.h"
#include "nav/named_fix.h"
#include "plot_colours.h"
#include "plot_projection.h"

namespace skua {

// A fix the chart marks with a triangle and its name.
struct ChartFix {
    std::string name;
    GeoPoint position;
    FixRole role = FixRole::None;
    bool coordinate = false;  // a whole-degree coordinate fix, named "5530N"
};

struct ChartPolyline {
    uint32_t colour = 0;
    LineStyle style = LineStyle::Solid;
    std::vector<PlotPoint> points;
};

enum class MarkerShape { Triangle, Dot };

struct ChartMarker {
    MarkerShape shape = MarkerShape::Triangle;
    uint32_t colour = 0;
    PlotPoint at;
};

// In drawing order: later items lie over earlier ones.
struct ChartDrawing {
    std::vector<ChartPolyline> lines;
    std::vector<ChartMarker> markers;
};

// The parallels and meridians of the graticule, degrees.
inline constexpr int kGraticuleParallels[] = {45, 50, 55, 60};
inline constexpr int kGraticuleMeridians[] = {-50, -40, -30, -20, -10};
// Meridians along which every whole degree of latitude is marked as a coordinate fix.
inline constexpr int kCoordinateFixMeridians[] = {-50, -40, -30, -20, -15, -10};

// The named fixes built into the workstation (the table of the oceanic area and today's
// entry, exit and landfall fixes), each name once, where a lookup finds it.
std::vector<ChartFix> BuiltInChartFixes();

// The coordinate fixes along kCoordinateFixMeridians at each whole degree inside the plot,
// named latitude, longitude, "N" ("5530N" at 55N 30W); a place where one of `namedFixes`
// already stands is left to that fix, so its name is not written over.
std::vector<ChartFix> CoordinateFixes(const std::vector<ChartFix>& namedFixes);

// Every fix the chart marks: the built-in named fixes and the coordinate fixes.
std::vector<ChartFix> ChartFixes();

// Graticule (dashed dark red), coastlines (grey), oceanic boundaries (light grey), a
// triangle at every fix (dark teal) and the airports (orange-brown). Their names are the
// plot's labels, placed at each redraw clear of the tags.
ChartDrawing LayOutChart(const ChartData& chart, const std::vector<ChartFix>& fixes, const PlotProjection& projection);

}  // namespace skua
