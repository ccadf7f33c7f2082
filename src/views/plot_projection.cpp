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

PlotPoint PlotProjection::Project(double latDeg, double lonDeg) const {
    constexpr double spanLonDeg = kPlotEastLonDeg - kPlotWestLonDeg;  // 58
    constexpr double spanLatDeg = kPlotNorthLatDeg - kPlotSouthLatDeg;  // 21
    return {RoundHalfEven((lonDeg - kPlotWestLonDeg) / spanLonDeg * m_width),
            RoundHalfEven((kPlotNorthLatDeg - latDeg) / spanLatDeg * m_height)};
}

}  // namespace skua
