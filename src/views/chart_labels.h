#pragma once
// The names the chart writes beside its symbols, asked for at each redraw: fixes,
// coordinate fixes and airports on the plot, ranked for the label placer by what the
// controller is working with now (the loaded tracks, the held flights' points, today's entry
// and landfall fixes). Coordinate fixes are named every 5 degrees of latitude along every
// 10th meridian on the whole chart, and every degree once the plot is zoomed in far enough
// for the names to stand apart; a track's or a flight's coordinate fix is named at any zoom.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chart_data.h"
#include "chart_layout.h"
#include "core/flight_store.h"
#include "label_placer.h"

namespace skua {

// From a fix's symbol to its name, past the triangle.
inline constexpr int kFixLabelClearance = 5;

class ChartLabels {
public:
    ChartLabels(std::vector<ChartFix> fixes, std::vector<Airport> airports);

    // A fix named by a loaded track, as the track message writes it ("ERAKA", "5530", "55/30").
    void MarkTrackFix(std::string_view name);
    // Every fix named in WPT1..WPT3 of a held flight.
    void MarkRouteFixes(const FlightStore& flights);
    // Adds a request for every name whose symbol is on the plot, then forgets the marks.
    void Request(const PlotProjection& projection, const LabelMetrics& metrics, std::vector<LabelRequest>& out);

    const std::vector<ChartFix>& fixes() const { return m_fixes; }

private:
    void Mark(std::string_view name, LabelPriority priority);

    std::vector<ChartFix> m_fixes;
    std::vector<Airport> m_airports;
    std::unordered_map<std::string, int> m_byName;  // also "5530" for the coordinate fix "5530N"
    std::vector<LabelPriority> m_marked;            // per fix, the best mark of this redraw
    std::string m_key;
};

}  // namespace skua
