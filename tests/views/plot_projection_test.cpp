/*
 * Checks that PlotProjection maps a latitude and longitude box onto the plot's pixel width and
 * height, and that it clamps positions that are far outside or broken.
 */
#include "views/plot_projection.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace skua {
namespace {

struct ProjectionCase {
    const char* meaning;
    int width, height;
    double latDeg, lonDeg;
    PlotPoint expected;
};

TEST(PlotProjection, CornersAndCentreOfTheBox) {
    const ProjectionCase cases[] = {
        {"65N 63W is the top-left corner", 1124, 676, 65.0, -63.0, {0, 0}},
        {"44N 5W is the bottom-right corner", 1124, 676, 44.0, -5.0, {1124, 676}},
        {"54.5N 34W is the middle", 1124, 676, 54.5, -34.0, {562, 338}},
        {"the middle of an odd plot rounds halves down to even", 1001, 677, 54.5, -34.0, {500, 338}},
        {"the middle of an odd plot rounds halves up to even", 1003, 679, 54.5, -34.0, {502, 340}},
        {"a point north-west of the box lies off the plot", 1160, 630, 66.0, -64.0, {-20, -30}},
        {"a point at Greenwich lies right of the plot", 1160, 630, 44.0, 0.0, {1260, 630}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(PlotProjection(c.width, c.height).Project(c.latDeg, c.lonDeg), c.expected);
    }
}

TEST(PlotProjection, BrokenPositionsStayFarOffThePlotInsteadOfOverflowing) {
    const PlotProjection projection(1124, 676);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Huge coordinates are clamped to ±30000 pixels, and NaN still lands left of and above the
    // plot.
    EXPECT_EQ(projection.Project(-1e300, 1e300), (PlotPoint{30000, 30000}));
    EXPECT_EQ(projection.Project(1e300, -1e300), (PlotPoint{-30000, -30000}));
    const PlotPoint broken = projection.Project(nan, nan);
    EXPECT_LT(broken.x, 0);
    EXPECT_LT(broken.y, 0);
}

}  // namespace
}  // namespace skua
