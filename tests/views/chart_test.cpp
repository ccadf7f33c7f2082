/*
 * Tests how the plot's chart is built: ParseChartData reads chart text into coastlines, boundaries
 * and airports, BuiltInChartFixes and CoordinateFixes give the fixes to name, and LayOutChart
 * turns them through a PlotProjection into pixel polylines and markers. The layout tests rest on
 * one scale: at 1160 by 630 the box starts at 65N 63W in the top left, with 20 pixels per degree
 * of longitude and 30 per degree of latitude.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "nav/dme.h"
#include "views/chart_data.h"
#include "views/chart_layout.h"
#include "views/plot_view.h"

namespace skua {
namespace {

TEST(ChartData, ReadsLinesAndAirportsAndSkipsWhatItCannotRead) {
    // A line's letter gives its kind: C a coastline, B a boundary, A an airport with its code; a
    // point is latitude,longitude in hundredths of a degree, so 6020,-4540 is 60.2N 45.4W. An
    // unreadable point is dropped from its line, a line left with one point is dropped, and
    // comments, unknown letters and unreadable airports are skipped; a CR before the line end is
    // accepted.
    const ChartData chart = ParseChartData(
        "# a comment\r\n"
        "C 6000,-4500 6010,-4520 bad 6020,-4540\r\n"
        "B 4500,-3000 4500,-1500\n"
        "B 4500,-3000\n"  // one point is no line
        "A BIKF 6399,-2261\n"
        "A BROKEN\n"
        "X 1,2 3,4\n");
    ASSERT_EQ(chart.coastlines.size(), 1u);
    ASSERT_EQ(chart.coastlines[0].size(), 3u);
    EXPECT_DOUBLE_EQ(chart.coastlines[0][2].latDeg, 60.2);
    EXPECT_DOUBLE_EQ(chart.coastlines[0][2].lonDeg, -45.4);
    ASSERT_EQ(chart.boundaries.size(), 1u);
    ASSERT_EQ(chart.airports.size(), 1u);
    EXPECT_EQ(chart.airports[0].icao, "BIKF");
    EXPECT_DOUBLE_EQ(chart.airports[0].position.latDeg, 63.99);
}

TEST(ChartData, BuiltInChartCoversTheBoxWithAMargin) {
    const ChartData chart = ParseChartData(NorthAtlanticChartText());
    EXPECT_GT(chart.coastlines.size(), 20u);
    EXPECT_GT(chart.boundaries.size(), 3u);
    EXPECT_GT(chart.airports.size(), 10u);
    double north = -90, south = 90, west = 180, east = -180;
    for (const auto* lines : {&chart.coastlines, &chart.boundaries})
        for (const auto& line : *lines)
            for (const GeoPoint& p : line) {
                north = std::max(north, p.latDeg);
                south = std::min(south, p.latDeg);
                west = std::min(west, p.lonDeg);
                east = std::max(east, p.lonDeg);
            }
    // The drawn lines reach past the plot's box on every side, by no more than two degrees.
    EXPECT_GT(north, 65.0);
    EXPECT_LE(north, 67.0);
    EXPECT_LT(south, 44.0);
    EXPECT_GE(south, 42.0);
    EXPECT_LT(west, -63.0);
    EXPECT_GE(west, -65.0);
    EXPECT_GT(east, -5.0);
    EXPECT_LE(east, -3.0);
}

TEST(ChartLayout, BuiltInFixesAreNamedOnceWhereALookupFindsThem) {
    const std::vector<ChartFix> fixes = BuiltInChartFixes();
    EXPECT_EQ(fixes.size(), 194u + 150u - 61u);  // the table's names, today's, less the 61 in both
    auto at = [&](const char* name) {
        return std::find_if(fixes.begin(), fixes.end(), [&](const ChartFix& f) { return f.name == name; });
    };
    ASSERT_NE(at("MIBNO"), fixes.end());
    EXPECT_EQ(at("MIBNO")->position, (GeoPoint{65.5833, -62.5333}));
    ASSERT_NE(at("URTAK"), fixes.end());
    EXPECT_EQ(at("URTAK")->position, (GeoPoint{58.4667, -58}));
    EXPECT_NE(at("DORYY"), fixes.end());
}

TEST(ChartLayout, CoordinateFixesAlongTheMeridiansGiveWayToNamedFixes) {
    const std::vector<ChartFix> named{{"DOGAL", {54.0, -15.0}}};
    const std::vector<ChartFix> fixes = CoordinateFixes(named);
    EXPECT_EQ(fixes.size(), 6u * 20u - 1u);  // 45N..64N on six meridians, less DOGAL's place
    auto named_at = [&](const char* name) {
        return std::find_if(fixes.begin(), fixes.end(), [&](const ChartFix& f) { return f.name == name; });
    };
    // A name is the latitude, then the west longitude in whole degrees, then N: 5530N stands at
    // 55N 30W.
    ASSERT_NE(named_at("5530N"), fixes.end());
    EXPECT_DOUBLE_EQ(named_at("5530N")->position.latDeg, 55.0);
    EXPECT_DOUBLE_EQ(named_at("5530N")->position.lonDeg, -30.0);
    EXPECT_NE(named_at("4510N"), fixes.end());
    EXPECT_NE(named_at("6450N"), fixes.end());
    // 5415N is missing because DOGAL already stands at 54N 15W; 4430N and 6530N lie outside 45N to
    // 64N.
    EXPECT_EQ(named_at("5415N"), fixes.end());
    EXPECT_EQ(named_at("4430N"), fixes.end());
    EXPECT_EQ(named_at("6530N"), fixes.end());
}

TEST(ChartLayout, GraticuleFixesAndAirportsAreWhereTheProjectionPutsThem) {
    ChartData chart;
    chart.coastlines.push_back({{60.0, -45.0}, {60.0, -45.01}, {61.0, -44.0}});
    chart.airports.push_back({"BIKF", {64.0, -22.0}});
    const PlotProjection projection(1160, 630);
    const ChartDrawing drawing = LayOutChart(chart, {{"ERAKA", {58.0, -10.0}}}, projection);

    // Four parallels, then five meridians, then the one coastline, in that order.
    ASSERT_EQ(drawing.lines.size(), 4u + 5u + 1u);
    const ChartPolyline& parallel50 = drawing.lines[1];
    EXPECT_EQ(parallel50.colour, kGraticuleColour);
    EXPECT_EQ(parallel50.style, LineStyle::Dashed);
    // 50N is 15 degrees below 65N, so y is 15 times 30, 450, across the full 1160 width.
    EXPECT_EQ(parallel50.points, (std::vector<PlotPoint>{{0, 450}, {1160, 450}}));
    const ChartPolyline& meridian30 = drawing.lines[4 + 2];
    // 30W is 33 degrees east of 63W, so x is 33 times 20, 660.
    EXPECT_EQ(meridian30.points, (std::vector<PlotPoint>{{660, 0}, {660, 630}}));
    // 45.01W lands at x 359.8, the same pixel as 45W, so only (360,150) and 61N 44W's (380,120)
    // remain.
    const ChartPolyline& coast = drawing.lines.back();
    EXPECT_EQ(coast.colour, kCoastlineColour);
    // Points that fall on the same pixel are drawn once.
    EXPECT_EQ(coast.points, (std::vector<PlotPoint>{{360, 150}, {380, 120}}));

    ASSERT_EQ(drawing.markers.size(), 2u);
    EXPECT_EQ(drawing.markers[0].shape, MarkerShape::Triangle);
    EXPECT_EQ(drawing.markers[0].colour, kFixColour);
    // ERAKA at 58N 10W: x is 53 times 20, 1060; y is 7 times 30, 210.
    EXPECT_EQ(drawing.markers[0].at, (PlotPoint{1060, 210}));
    EXPECT_EQ(drawing.markers[1].shape, MarkerShape::Dot);
    EXPECT_EQ(drawing.markers[1].colour, kAirportColour);
}

// The distance in pixels from a point to the nearest segment of a polyline.
double PixelsFromLine(PlotPoint p, const std::vector<PlotPoint>& line) {
    // With fewer than two points no segment is measured and this large value comes back.
    double best = 1e9;
    for (size_t i = 1; i < line.size(); ++i) {
        const double ax = line[i - 1].x, ay = line[i - 1].y, bx = line[i].x, by = line[i].y;
        const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
        // t is where the perpendicular from p meets the segment, clamped to its ends; a
        // zero-length segment measures to its start.
        const double t = length2 == 0 ? 0 : std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / length2, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy)));
    }
    return best;
}

TEST(ChartLayout, BoundaryEdgesRunAlongTheirParallelOrGreatCircleSoAFixOnThemIsOnTheLine) {
    ChartData chart;
    chart.boundaries.push_back({{61.0, -40.0}, {61.0, -20.0}, {45.0, -50.0}});
    const PlotProjection projection(1160, 630);
    // The boundary is the last line drawn, after the graticule.
    const ChartPolyline boundary = LayOutChart(chart, {}, projection).lines.back();
    ASSERT_EQ(boundary.colour, kBoundaryColour);
    EXPECT_EQ(boundary.points[0], projection.Project(61.0, -40.0));
    EXPECT_EQ(boundary.points[1], projection.Project(61.0, -20.0)) << "a parallel is a straight line here";
    EXPECT_EQ(boundary.points.back(), projection.Project(45.0, -50.0));

    // The great circle's middle, where a fix on the edge would stand, bulges north of the
    // straight line between the corners.
    const GeoPoint from{61.0, -20.0}, to{45.0, -50.0};
    const double halfNm = GreatCircleDistanceNm(from, to) / 2;
    const GeoPoint middle = *Destination(ToCourseStart(from, *GreatCircleCourseDeg(from, to)), halfNm);
    const std::vector<PlotPoint> chord = {projection.Project(from), projection.Project(to)};
    // First show that the great circle really leaves the chord, by more than 5 pixels, so the next
    // check proves something.
    ASSERT_GT(PixelsFromLine(projection.Project(middle), chord), 5.0);
    EXPECT_LE(PixelsFromLine(projection.Project(middle), boundary.points), 1.0);

    // Zoomed in on it, still on the line.
    const PlotProjection zoomed(1160, 630, HeldOnChart({middle, kMostZoomSteps}));
    const ChartPolyline close = LayOutChart(chart, {}, zoomed).lines.back();
    EXPECT_LE(PixelsFromLine(zoomed.Project(middle), close.points), 1.5);
}

}  // namespace
}  // namespace skua
