/*
 * Collects the label requests for the chart's fixes and airports at each redraw. Marks made
 * between redraws raise a fix's priority and are kept per fix as the lowest value marked. Request
 * clears them, so tracks and route fixes must be marked again before every Request. A coordinate
 * fix is also found without its trailing "N", and Mark removes any "/", so "55/30" and "5530" both
 * reach "5530N".
 */
#include "chart_labels.h"

#include <algorithm>
#include <cmath>

#include "plot_colours.h"

namespace skua {

namespace {

constexpr LabelPriority kUnmarked = LabelPriority::Other;
// Along these meridians and parallels the whole chart names its coordinate fixes.
constexpr int kSparseMeridianDeg = 10;
constexpr int kSparseParallelDeg = 5;
// Names every degree of latitude stand this many label heights apart, or the sparse spacing
// is kept.
constexpr int kDenseLabelSpacing = 5;

LabelPriority RoleRank(FixRole role) {
    return role == FixRole::None ? LabelPriority::Other : LabelPriority::EntryOrLandfall;
}

// Rounds to whole degrees, then needs a latitude that is a multiple of 5 and a longitude that is a
// multiple of 10. For example, 55N 30W (-30) passes, while 56N 30W and 55N 15W (-15 % 10 is -5) do
// not.
bool OnSparseGrid(const GeoPoint& p) {
    const int lat = static_cast<int>(std::lround(p.latDeg)), lon = static_cast<int>(std::lround(p.lonDeg));
    return lat % kSparseParallelDeg == 0 && lon % kSparseMeridianDeg == 0;
}

}  // namespace

ChartLabels::ChartLabels(std::vector<ChartFix> fixes, std::vector<Airport> airports)
    : m_fixes(std::move(fixes)), m_airports(std::move(airports)), m_marked(m_fixes.size(), kUnmarked) {
    for (int i = 0; i < static_cast<int>(m_fixes.size()); ++i) {
        const std::string& name = m_fixes[i].name;
        // emplace keeps the first entry under a name, so an earlier fix keeps a name that a later
        // one shares.
        m_byName.emplace(name, i);
        if (m_fixes[i].coordinate) m_byName.emplace(name.substr(0, name.size() - 1), i);
    }
}

void ChartLabels::Mark(std::string_view name, LabelPriority priority) {
    m_key.clear();
    for (const char c : name)
        if (c != '/') m_key += c;
    const auto it = m_byName.find(m_key);
    if (it == m_byName.end()) return;
    LabelPriority& marked = m_marked[it->second];
    marked = std::min(marked, priority);
}

void ChartLabels::MarkTrackFix(std::string_view name) { Mark(name, LabelPriority::TrackFix); }

void ChartLabels::MarkRouteFixes(const FlightStore& flights) {
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot)) continue;
        const FlightSlot& f = flights[slot];
        for (const std::string* point : {&f.WPT1, &f.WPT2, &f.WPT3})
            if (!point->empty()) Mark(*point, LabelPriority::RouteFix);
    }
}

void ChartLabels::Request(const PlotProjection& projection, const LabelMetrics& metrics,
                          std::vector<LabelRequest>& out) {
    // Example: a plot 600 pixels high spanning 20 degrees gives 30 pixels per degree. With labels
    // 12 pixels high, dense naming needs 60, so only the sparse grid is named.
    const double pixelsPerLatDeg = projection.height() / projection.spanLatDeg();
    const bool everyDegree = pixelsPerLatDeg >= kDenseLabelSpacing * metrics.height;
    for (size_t i = 0; i < m_fixes.size(); ++i) {
        const ChartFix& fix = m_fixes[i];
        const LabelPriority priority = std::min(m_marked[i], RoleRank(fix.role));
        m_marked[i] = kUnmarked;
        // Only an unmarked coordinate fix with no entry or landfall role is thinned out. Marked
        // fixes, fixes with a role and every named fix are requested whenever their symbol is on
        // the plot.
        if (fix.coordinate && priority == LabelPriority::Other && !everyDegree && !OnSparseGrid(fix.position))
            continue;
        const PlotPoint at = projection.Project(fix.position);
        if (projection.OnPlot(at)) out.push_back({priority, at, kFixLabelClearance, fix.name, kFixColour});
    }
    for (const Airport& airport : m_airports) {
        const PlotPoint at = projection.Project(airport.position);
        if (projection.OnPlot(at))
            out.push_back({LabelPriority::Other, at, kFixLabelClearance, airport.icao, kAirportColour});
    }
}

}  // namespace skua
