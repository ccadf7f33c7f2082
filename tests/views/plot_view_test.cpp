/*
 * Checks the plot's view arithmetic. ZoomedAround and Panned turn a PlotView, a centre and a
 * number of zoom steps, into a new view. PlotProjection maps a view to and from pixels of a 1380 x
 * 860 plot, and ViewSetting and ReadViewSetting keep a view as text. Every view the tests make
 * must keep the plot's corners on the chart.
 */
#include "views/plot_view.h"

#include <cmath>

#include <gtest/gtest.h>

namespace skua {
namespace {

constexpr int kWidth = 1380, kHeight = 860;

// The plot's corners lie on the chart.
void ExpectOnChart(const PlotView& view, const char* meaning) {
    // The top-left and bottom-right corners are unprojected and checked against the chart's
    // bounds, with 1e-9 degrees of slack for rounding.
    const PlotProjection projection(kWidth, kHeight, view);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kWidth, kHeight}}) {
        const GeoPoint corner = projection.Unproject(x, y);
        EXPECT_LE(corner.latDeg, kPlotNorthLatDeg + 1e-9) << meaning;
        EXPECT_GE(corner.latDeg, kPlotSouthLatDeg - 1e-9) << meaning;
        EXPECT_GE(corner.lonDeg, kPlotWestLonDeg - 1e-9) << meaning;
        EXPECT_LE(corner.lonDeg, kPlotEastLonDeg + 1e-9) << meaning;
    }
}

TEST(PlotView, ZoomKeepsThePointUnderTheCursorWhereverTheChartAllows) {
    struct Case {
        const char* meaning;
        PlotView from;
        PlotPoint cursor;
        int steps;
    } cases[] = {
        {"one step in at the middle", {}, {690, 430}, 1},
        {"one step in over Shanwick", {}, {1000, 300}, 1},
        {"three steps in near Gander", {}, {300, 500}, 3},
        {"one step out from far in", {{55.0, -30.0}, 8}, {200, 700}, -1},
        {"from nine to the deepest", {{52.0, -40.0}, 9}, {900, 200}, 3},
    };
    for (const Case& c : cases) {
        // The chart point under the cursor before zooming must project back to the same pixel
        // afterwards; negative steps zoom out.
        const GeoPoint under = PlotProjection(kWidth, kHeight, c.from).Unproject(c.cursor.x, c.cursor.y);
        const PlotView zoomed = ZoomedAround(c.from, kWidth, kHeight, c.cursor, c.steps);
        EXPECT_EQ(zoomed.zoomSteps, c.from.zoomSteps + c.steps) << c.meaning;
        EXPECT_EQ(PlotProjection(kWidth, kHeight, zoomed).Project(under), c.cursor) << c.meaning;
        ExpectOnChart(zoomed, c.meaning);
    }
}

TEST(PlotView, ZoomStopsAtTheWholeChartAndTwelveStepsIn) {
    PlotView view;
    for (int i = 0; i < 20; ++i) view = ZoomedAround(view, kWidth, kHeight, {100, 100}, 1);
    // Twenty steps in stop at kMostZoomSteps. The whole chart's 58 degrees over about 14.55 leaves
    // just under 4 degrees across.
    EXPECT_EQ(view.zoomSteps, kMostZoomSteps);
    const PlotProjection deepest(kWidth, kHeight, view);
    EXPECT_NEAR(58.0 / deepest.spanLonDeg(), 14.55, 0.01) << "about 14.6 times";
    EXPECT_NEAR(deepest.spanLonDeg(), 4.0, 0.05) << "some 4 degrees of longitude across";
    ExpectOnChart(view, "deepest, near a corner");

    // Twenty steps out end at the default view, centred on 54.5, -34.0. That point lands at 690,
    // 430, the middle of 1380 x 860.
    for (int i = 0; i < 20; ++i) view = ZoomedAround(view, kWidth, kHeight, {1300, 800}, -1);
    EXPECT_EQ(view, PlotView{}) << "zoomed all the way out, the whole chart as before";
    EXPECT_EQ(PlotProjection(kWidth, kHeight, view).Project(54.5, -34.0), (PlotPoint{690, 430}));
}

TEST(PlotView, PanMovesTheChartWithThePointerAndStopsAtItsEdges) {
    const PlotView zoomed{{54.0, -35.0}, 4};
    const GeoPoint fix{54.0, -35.0};
    const PlotPoint before = PlotProjection(kWidth, kHeight, zoomed).Project(fix);
    // At zoom 4, a pan of 120 right and 80 up moves a fixed point by exactly those pixels. Pans of
    // 100000 pixels are held so the corners stay on the chart.
    const PlotView moved = Panned(zoomed, kWidth, kHeight, 120, -80);
    const PlotPoint after = PlotProjection(kWidth, kHeight, moved).Project(fix);
    EXPECT_EQ(after.x - before.x, 120);
    EXPECT_EQ(after.y - before.y, -80);

    struct Case {
        const char* meaning;
        int dx, dy;
    } edges[] = {{"far west", 100000, 0}, {"far east", -100000, 0}, {"far north", 0, 100000},
                 {"far south", 0, -100000}};
    for (const Case& c : edges) ExpectOnChart(Panned(zoomed, kWidth, kHeight, c.dx, c.dy), c.meaning);
    EXPECT_EQ(Panned(PlotView{}, kWidth, kHeight, 300, 200), PlotView{}) << "the whole chart does not move";
}

TEST(PlotView, KeptAsTextAndRestored) {
    const PlotView view{{57.25, -22.125}, 7};
    // Coordinates are written with four decimals and the zoom as an integer. Reading clamps the
    // zoom to 12, brings an off-chart centre back to the whole chart, and refuses anything but
    // three finite numbers.
    EXPECT_EQ(ViewSetting(view), "57.2500 -22.1250 7");
    EXPECT_EQ(ReadViewSetting(ViewSetting(view)), view);
    EXPECT_EQ(ReadViewSetting("54.5 -34 0"), PlotView{});

    struct Case {
        const char* meaning;
        const char* text;
        std::optional<PlotView> read;
    } cases[] = {
        {"empty", "", std::nullopt},
        {"not numbers", "north west 3", std::nullopt},
        {"missing the zoom", "54.5 -34", std::nullopt},
        {"trailing words", "54.5 -34 2 extra", std::nullopt},
        {"zoom beyond the deepest held there", "57.25 -22.125 40", PlotView{{57.25, -22.125}, 12}},
        {"centre off the chart held on it at the whole chart", "80 40 0", PlotView{}},
        {"not numbers as the file can hold them", "nan nan 0", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadViewSetting(c.text), c.read) << c.meaning;
}

}  // namespace
}  // namespace skua
