#include "oceanic_route.h"

#include <vector>

#include "core/coordinate_fix.h"
#include "core/text.h"

namespace skua {

namespace {

struct RoutePoint {
    std::string name;  // canonical
    GeoPoint position;
    bool oceanic = false;
    std::string mach;  // of the last Mach group up to this point
};

// The route's points in order, a point equal to the one before it left out (a track's ends
// repeat the points the route names around "NATx").
class RoutePoints {
public:
    RoutePoints(const WaypointResolver& fixes, const OceanicArea& area) : m_fixes(fixes), m_area(area) {}

    void Add(std::string_view name, const std::string& mach) {
        const std::optional<FixFound> fix = m_fixes.FindFix(name);
        if (!fix) return;
        std::string canonical = CanonicalRoutePoint(name);
        if (!m_points.empty() && m_points.back().name == canonical) return;
        const bool oceanic = fix->role == FixRole::Entry || m_area.Contains(fix->position);
        m_points.push_back({std::move(canonical), fix->position, oceanic, mach});
    }

    const std::vector<RoutePoint>& points() const { return m_points; }

private:
    const WaypointResolver& m_fixes;
    const OceanicArea& m_area;
    std::vector<RoutePoint> m_points;
};

std::optional<size_t> FirstOceanic(const std::vector<RoutePoint>& points) {
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].oceanic) return i;
    return std::nullopt;
}

size_t LastOceanic(const std::vector<RoutePoint>& points) {
    size_t last = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].oceanic) last = i;
    return last;
}

// The entry point and the two after it.
OceanicRoute FromEntry(const std::vector<RoutePoint>& points, size_t entry) {
    OceanicRoute route;
    route.entry = points[entry].name;
    if (entry + 1 < points.size()) route.next = points[entry + 1].name;
    if (entry + 2 < points.size()) route.after = points[entry + 2].name;
    route.mach = points[entry].mach;
    return route;
}

// A speed and level group of a flight plan: speed "M085" (Mach), "N0490" or "K0830", then
// level "F370" or "A045" (hundreds of feet) or "S1130" or "M0840" (tens of metres).
bool IsSpeedLevelGroup(std::string_view group) {
    if (group.size() < 8) return false;
    const size_t speedDigits = group[0] == 'M' ? 3 : (group[0] == 'N' || group[0] == 'K') ? 4 : 0;
    if (speedDigits == 0 || !IsAllDigits(group.substr(1, speedDigits))) return false;
    const std::string_view level = group.substr(1 + speedDigits);
    const size_t levelDigits = (level[0] == 'F' || level[0] == 'A') ? 3 : (level[0] == 'S' || level[0] == 'M') ? 4 : 0;
    return levelDigits != 0 && level.size() == 1 + levelDigits && IsAllDigits(level.substr(1));
}

// "M085F370" gives "85"; any other group gives "".
std::string MachOf(std::string_view group) {
    if (group[0] != 'M') return {};
    return std::to_string(static_cast<int>(LeadingNumber(group.substr(1, 3))));
}

// The track letter of "NATx", or of "NAT" followed by the word "x".
std::optional<std::string> TrackLetter(const std::vector<std::string_view>& words, size_t& i) {
    const std::string_view word = words[i];
    if (word.size() == 4 && word.starts_with("NAT")) return std::string(word.substr(3));
    if (word == "NAT" && i + 1 < words.size() && words[i + 1].size() == 1) return std::string(words[++i]);
    return std::nullopt;
}

}  // namespace

std::optional<OceanicRoute> TrackRoute(const NATTrack& track, const WaypointResolver& fixes, const OceanicArea& area) {
    RoutePoints route(fixes, area);
    for (const std::string& point : track.points) route.Add(point, "");
    const std::vector<RoutePoint>& points = route.points();
    const std::optional<size_t> entry = FirstOceanic(points);
    if (!entry) return std::nullopt;
    OceanicRoute result = FromEntry(points, *entry);
    result.westbound = points.back().position.lonDeg < points.front().position.lonDeg;
    return result;
}

std::optional<OceanicRoute> FlightPlanRoute(std::string_view routeText, const WaypointResolver& fixes,
                                            const OceanicArea& area, std::span<const std::string> natLines) {
    const std::string upper = ToUpper(routeText);
    const std::vector<std::string_view> words = GetFields(upper, " ");

    RoutePoints route(fixes, area);
    std::string mach, track;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string_view word = words[i];
        if (const std::optional<std::string> letter = TrackLetter(words, i)) {
            track = *letter;
            if (const std::optional<NATTrack> nat = FindTrack(natLines, track))
                for (const std::string& point : nat->points) route.Add(point, mach);
            continue;
        }
        // A group stands alone at the start of the route, or after the point it applies at.
        const size_t slash = word.rfind('/');
        const std::string_view group = slash == std::string_view::npos ? word : word.substr(slash + 1);
        if (IsSpeedLevelGroup(group)) {
            if (const std::string groupMach = MachOf(group); !groupMach.empty()) mach = groupMach;
            word = slash == std::string_view::npos ? std::string_view() : word.substr(0, slash);
        }
        if (!word.empty()) route.Add(word, mach);
    }

    const std::vector<RoutePoint>& points = route.points();
    const std::optional<size_t> entry = FirstOceanic(points);
    if (!entry) return std::nullopt;
    OceanicRoute result = FromEntry(points, *entry);
    result.westbound = points[LastOceanic(points)].position.lonDeg < points[*entry].position.lonDeg;
    result.track = track;
    return result;
}

}  // namespace skua
