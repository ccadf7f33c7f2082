#pragma once
// The plot's projection: equirectangular, linear in latitude and longitude, from the box
// 65N..44N, 63W..5W onto a plot of width x height pixels (origin top left, x to the right,
// y downwards). Latitude north positive, longitude east positive, degrees.
#include <iosfwd>

namespace skua {

inline constexpr double kPlotNorthLatDeg = 65.0;
inline constexpr double kPlotSouthLatDeg = 44.0;
inline constexpr double kPlotWestLonDeg = -63.0;
inline constexpr double kPlotEastLonDeg = -5.0;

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
    PlotProjection(int width, int height) : m_width(width), m_height(height) {}

    // x = round((63 + lon) / 58 * width), y = round((65 - lat) / 21 * height). Points
    // outside the box land outside the plot.
    PlotPoint Project(double latDeg, double lonDeg) const;

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
};

}  // namespace skua
