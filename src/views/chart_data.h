#pragma once
// The geography under the plot: coastlines, the boundaries of the oceanic control areas and
// the airports, as the chart data file (resources/chart/north_atlantic.txt, built in) holds
// them. Latitude north positive, longitude east positive, degrees.
#include <string>
#include <string_view>
#include <vector>

#include "core/geo_point.h"

namespace skua {

struct Airport {
    std::string icao;
    GeoPoint position;
};

struct ChartData {
    std::vector<std::vector<GeoPoint>> coastlines;
    std::vector<std::vector<GeoPoint>> boundaries;
    std::vector<Airport> airports;
};

// Reads the chart data format: "C" coastline and "B" boundary lines with points
// "lat,lon" in hundredths of a degree, "A <ICAO> <lat,lon>" airports, "#" comments.
// Malformed points and lines are skipped.
ChartData ParseChartData(std::string_view text);

// The chart data built into the program.
std::string_view NorthAtlanticChartText();

}  // namespace skua
