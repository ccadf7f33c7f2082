/*
 * Turns the chart data text into coastline and boundary polylines and airport positions.
 * ParseChartData cuts the text into lines, AddLine splits each line into words and picks its kind
 * by the first word, and ParsePoint reads each "lat,lon" word through ParseInt. Anything that does
 * not parse is dropped, not reported.
 */
#include "chart_data.h"

#include <charconv>
#include <optional>

namespace skua {

namespace {

// Succeeds only when the whole text is a number: "3000" gives 3000, while "30x", "" or " 30" give
// nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "lat,lon" in hundredths of a degree.
std::optional<GeoPoint> ParsePoint(std::string_view word) {
    const size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto lat = ParseInt(word.substr(0, comma));
    auto lon = ParseInt(word.substr(comma + 1));
    if (!lat || !lon) return std::nullopt;
    // Example: "5550,-3000" gives 55.5N 30.0W.
    return GeoPoint{*lat / 100.0, *lon / 100.0};
}

// Splits on single spaces; a run of spaces yields no empty words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::vector<GeoPoint> Polyline(const std::vector<std::string_view>& words) {
    std::vector<GeoPoint> points;
    // Word 0 is the line's keyword, so points start at word 1; a malformed point is skipped and
    // the rest of the line still counts.
    for (size_t i = 1; i < words.size(); ++i)
        if (auto p = ParsePoint(words[i])) points.push_back(*p);
    return points;
}

void AddLine(std::string_view line, ChartData& chart) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return;
    if (words[0] == "C" || words[0] == "B") {
        std::vector<GeoPoint> points = Polyline(words);
        // A line needs at least two good points to be drawn at all.
        if (points.size() < 2) return;
        (words[0] == "C" ? chart.coastlines : chart.boundaries).push_back(std::move(points));
    } else if (words[0] == "A" && words.size() == 3) {
        if (auto p = ParsePoint(words[2])) chart.airports.push_back({std::string(words[1]), *p});
    }
}

}  // namespace

ChartData ParseChartData(std::string_view text) {
    ChartData chart;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Drops the carriage return of a CRLF line end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line[0] != '#') AddLine(line, chart);
        start = end + 1;
    }
    return chart;
}

}  // namespace skua
