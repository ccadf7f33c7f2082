#pragma once
// The plot's projection: equirectangular, linear in latitude and longitude, from the part of
// the box 65N..44N, 63W..5W that the view shows onto a plot of width x height pixels (origin
// top left, x to the right, y downwards). Latitude north positive, longitude east positive,
// degrees.
#include <iosfwd>

#include "core/geo_point.h"

namespace skua {

inline constexpr double kPlotNorthLatDeg = 65.0;
inline constexpr double kPlotSouthLatDeg = 44.0;
inline constexpr double kPlotWestLonDeg = -63.0;
inline constexpr double kPlotEastLonDeg = -5.0;

// The view the controller has chosen: the chart's point at the middle of the plot, and how
// many steps of kZoomStep the plot is zoomed in from the whole chart (0 to kMostZoomSteps).
inline constexpr double kZoomStep = 1.25;
inline constexpr int kMostZoomSteps = 12;
struct PlotView {
    GeoPoint centre{(kPlotNorthLatDeg + kPlotSouthLatDeg) / 2, (kPlotWestLonDeg + kPlotEastLonDeg) / 2};
    int zoomSteps = 0;
    bool operator==(const PlotView&) const = default;
};

struct PlotPoint {
    int x = 0, y = 0;
    bool operator==(const PlotPoint&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PlotPoint& p);

// Nearest integer, halves to even; a value beyond the plot's coordinate range (or not a
// number) is held at the edge of that range, far outside any plot.
int RoundHalfEven(double value);

class PlotProjection {
public:
    // The view as given; PlotView arithmetic keeps it within the chart.
    PlotProjection(int width, int height, const PlotView& view = {});

    // Of the whole chart: x = round((63 + lon) / 58 * width), y = round((65 - lat) / 21 *
    // height); zoomed in, the same over the smaller box the view shows. Points outside that
    // box land outside the plot.
    PlotPoint Project(double latDeg, double lonDeg) const;
    PlotPoint Project(const GeoPoint& p) const { return Project(p.latDeg, p.lonDeg); }
    // The chart's point under a point of the plot (not rounded).
    GeoPoint Unproject(double x, double y) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The point lies on the plot, not beyond one of its edges.
    bool OnPlot(PlotPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height; }
    // Degrees of longitude and latitude across the whole plot.
    double spanLonDeg() const { return m_spanLonDeg; }
    double spanLatDeg() const { return m_spanLatDeg; }
    // The plot's top left corner on the chart.
    double westLonDeg() const { return m_westLonDeg; }
    double northLatDeg() const { return m_northLatDeg; }

private:
    int m_width;
    int m_height;
    double m_spanLonDeg, m_spanLatDeg;
    double m_westLonDeg, m_northLatDeg;
};

}  // namespace skua
