/*
 * Builds the chart's fix list and lays out the fixed chart for one projection. ChartFixes joins
 * the built-in named fixes with the whole-degree coordinate fixes that no named fix already
 * occupies. LayOutChart then projects the graticule, coastlines and boundaries, then a triangle
 * per fix and a dot per airport, in that order. Boundary corners are filled in along great circles
 * before projection, so each edge is drawn through points on its true path.
 */
#include "chart_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text.h"
#include "nav/builtin_fixes.h"
#include "nav/dme.h"

namespace skua {

namespace {

constexpr double kSamePlaceDeg = 0.005;

bool SamePlace(const GeoPoint& a, const GeoPoint& b) {
    return std::abs(a.latDeg - b.latDeg) < kSamePlaceDeg && std::abs(a.lonDeg - b.lonDeg) < kSamePlaceDeg;
}

ChartPolyline Project(const std::vector<GeoPoint>& line, uint32_t colour, const PlotProjection& projection) {
    ChartPolyline out{colour, LineStyle::Solid, {}};
    out.points.reserve(line.size());
    for (const GeoPoint& p : line) {
        const PlotPoint q = projection.Project(p.latDeg, p.lonDeg);
        // Consecutive points that land on the same plot pixel are kept once, so a detailed
        // coastline on a small plot carries no repeated points.
        if (out.points.empty() || !(out.points.back() == q)) out.points.push_back(q);
    }
    return out;
}

// A boundary edge between two corners as the areas are defined: along the parallel when
// both lie on one (a straight line in this projection), otherwise along the great circle,
// drawn through a point every half degree or so, so that a fix on the edge lies on the line
// drawn at any zoom.
void AddBoundaryEdge(const GeoPoint& from, const GeoPoint& to, std::vector<GeoPoint>& out) {
    constexpr double kStepDeg = 0.5;
    const double distanceNm = GreatCircleDistanceNm(from, to);
    const std::optional<double> courseDeg = GreatCircleCourseDeg(from, to);
    // Example: from 55N 30W to 50N 20W the larger difference is 10 degrees of longitude, so steps
    // is 20. Points go at 1/20 to 19/20 of the distance, then the end corner.
    const int steps = static_cast<int>(
        std::ceil(std::max(std::abs(to.lonDeg - from.lonDeg), std::abs(to.latDeg - from.latDeg)) / kStepDeg));
    // Corners on one parallel, a missing or negative course, or a single step get only the end
    // corner. A point Destination cannot give is left out.
    if (from.latDeg != to.latDeg && courseDeg && *courseDeg >= 0 && steps > 1) {
        const CourseStart start = ToCourseStart(from, *courseDeg);
        for (int i = 1; i < steps; ++i)
            if (const std::optional<GeoPoint> p = Destination(start, distanceNm * i / steps)) out.push_back(*p);
    }
    out.push_back(to);
}

std::vector<GeoPoint> AlongEdges(const std::vector<GeoPoint>& corners) {
    std::vector<GeoPoint> line;
    if (corners.empty()) return line;
    // The first corner is added here and each edge adds only its far end, so every corner appears
    // once.
    line.push_back(corners.front());
    for (size_t i = 1; i < corners.size(); ++i) AddBoundaryEdge(corners[i - 1], corners[i], line);
    return line;
}

void AddGraticule(ChartDrawing& drawing, const PlotProjection& projection) {
    // Parallels run from the west to the east plot edge, and meridians from the north to the south
    // edge.
    for (int lat : kGraticuleParallels)
        drawing.lines.push_back({kGraticuleColour, LineStyle::Dashed,
                                 {projection.Project(lat, kPlotWestLonDeg), projection.Project(lat, kPlotEastLonDeg)}});
    for (int lon : kGraticuleMeridians)
        drawing.lines.push_back({kGraticuleColour, LineStyle::Dashed,
                                 {projection.Project(kPlotNorthLatDeg, lon), projection.Project(kPlotSouthLatDeg, lon)}});
}

}  // namespace

std::vector<ChartFix> BuiltInChartFixes() {
    std::vector<ChartFix> fixes;
    for (const NamedFix& fix : BuiltInFixes()) fixes.push_back({std::string(fix.name), fix.position, fix.role});
    return fixes;
}

std::vector<ChartFix> CoordinateFixes(const std::vector<ChartFix>& namedFixes) {
    std::vector<ChartFix> fixes;
    // The edges' own whole degrees are left out: with a south edge at 40 degrees, the first
    // latitude is 41.
    const int southmost = static_cast<int>(kPlotSouthLatDeg) + 1;
    const int northmost = static_cast<int>(kPlotNorthLatDeg) - 1;
    for (int lon : kCoordinateFixMeridians) {
        for (int lat = southmost; lat <= northmost; ++lat) {
            const GeoPoint at{static_cast<double>(lat), static_cast<double>(lon)};
            const bool named = std::any_of(namedFixes.begin(), namedFixes.end(),
                                           [&](const ChartFix& f) { return SamePlace(f.position, at); });
            if (named) continue;
            // West longitudes are negative, so -lon puts the positive number in the name: 55 and
            // -30 give "5530N".
            fixes.push_back({std::to_string(lat) + std::to_string(-lon) + "N", at, FixRole::None, true});
        }
    }
    return fixes;
}

std::vector<ChartFix> ChartFixes() {
    // Named fixes come first so that CoordinateFixes can skip the places they hold.
    std::vector<ChartFix> fixes = BuiltInChartFixes();
    std::vector<ChartFix> coordinates = CoordinateFixes(fixes);
    fixes.insert(fixes.end(), coordinates.begin(), coordinates.end());
    return fixes;
}

ChartDrawing LayOutChart(const ChartData& chart, const std::vector<ChartFix>& fixes, const PlotProjection& projection) {
    ChartDrawing drawing;
    AddGraticule(drawing, projection);
    for (const auto& line : chart.coastlines) drawing.lines.push_back(Project(line, kCoastlineColour, projection));
    for (const auto& line : chart.boundaries)
        drawing.lines.push_back(Project(AlongEdges(line), kBoundaryColour, projection));
    for (const ChartFix& fix : fixes)
        drawing.markers.push_back({MarkerShape::Triangle, kFixColour, projection.Project(fix.position)});
    for (const Airport& airport : chart.airports)
        drawing.markers.push_back({MarkerShape::Dot, kAirportColour, projection.Project(airport.position)});
    return drawing;
}

}  // namespace skua
