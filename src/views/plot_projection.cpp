#include "plot_projection.h"

#include <cmath>
#include <ostream>

namespace skua {

namespace {

// Plot coordinates stay within 16 bits, as the tag positions do; a position far off the
// chart (or a broken one) must not overflow the conversion.
constexpr double kCoordinateLimit = 30000.0;

}  // namespace

int RoundHalfEven(double value) {
    if (!(value > -kCoordinateLimit)) return static_cast<int>(-kCoordinateLimit);  // also NaN
    if (value > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode: to nearest, ties to even
}

std::ostream& operator<<(std::ostream& out, const PlotPoint& p) { return out << '(' << p.x << ", " << p.y << ')'; }

PlotProjection::PlotProjection(int width, int height, const PlotView& view)
    : m_width(width),
      m_height(height),
      // Whole-chart figures come out exact (58 and 21 degrees, edges 63W and 65N), so the
      // whole chart projects exactly as the formula says.
      m_spanLonDeg((kPlotEastLonDeg - kPlotWestLonDeg) / std::pow(kZoomStep, view.zoomSteps)),
      m_spanLatDeg((kPlotNorthLatDeg - kPlotSouthLatDeg) / std::pow(kZoomStep, view.zoomSteps)),
      m_westLonDeg(view.centre.lonDeg - m_spanLonDeg / 2),
      m_northLatDeg(view.centre.latDeg + m_spanLatDeg / 2) {}

PlotPoint PlotProjection::Project(double latDeg, double lonDeg) const {
    return {RoundHalfEven((lonDeg - m_westLonDeg) / m_spanLonDeg * m_width),
            RoundHalfEven((m_northLatDeg - latDeg) / m_spanLatDeg * m_height)};
}

GeoPoint PlotProjection::Unproject(double x, double y) const {
    return {m_northLatDeg - y / m_height * m_spanLatDeg, m_westLonDeg + x / m_width * m_spanLonDeg};
}

}  // namespace skua
