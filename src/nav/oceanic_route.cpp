/*
 * Turns a flight plan route, or a track's list of points, into an ordered path of known fixes and
 * finds where that path enters and leaves the oceanic area. Route words become path points through
 * AddPoint, and track words are expanded from the loaded tracks. FindEntryAndExit then cuts each
 * leg against the area through InsideRuns and picks entry and exit from the deep stretches and the
 * marked entry fixes. Each path point keeps the index of the word it came from, which ties it to
 * the speed groups that choose the Mach at entry and to an unloaded track word.
 */
#include "oceanic_route.h"

#include "core/coordinate_fix.h"
#include "core/text.h"
#include "route_words.h"

namespace skua {

namespace {

constexpr double kBandNm = OceanicArea::kBoundaryBandNm;

// A Mach number as text and the index of the route word it was read from. Groups are collected in
// word order.
struct MachGroup {
    size_t word;
    std::string mach;
};

// A stretch of the path inside the area: from a fraction of one segment to a fraction of
// the same or a later one.
struct InsideRun {
    size_t firstSegment = 0, lastSegment = 0;
    double from = 0, to = 0;
    bool deep = false;
};

// A name no lookup knows is dropped. A point whose canonical name repeats the previous point's is
// left out, so a fix written twice in a row appears once.
void AddPoint(OceanicRoute& route, const WaypointResolver& fixes, std::string_view name, size_t word) {
    const std::optional<FixFound> fix = fixes.FindFix(name);
    if (!fix) return;
    std::string canonical = CanonicalRoutePoint(name);
    if (!route.path.empty() && route.path.back().name == canonical) return;
    route.path.push_back({std::move(canonical), fix->position, fix->role == FixRole::Entry, word});
}

// A speed and level group of a flight plan: speed "M085" (Mach), "N0490" or "K0830", then
// level "F370" or "A045" (hundreds of feet) or "S1130" or "M0840" (tens of metres).
bool IsSpeedLevelGroup(std::string_view group) {
    // Eight characters is the shortest group, a Mach and a three-digit level as in "M085F370".
    // This length also guarantees that the level part read below is not empty.
    if (group.size() < 8) return false;
    const size_t speedDigits = group[0] == 'M' ? 3 : (group[0] == 'N' || group[0] == 'K') ? 4 : 0;
    if (speedDigits == 0 || !IsAllDigits(group.substr(1, speedDigits))) return false;
    const std::string_view level = group.substr(1 + speedDigits);
    const size_t levelDigits = (level[0] == 'F' || level[0] == 'A') ? 3 : (level[0] == 'S' || level[0] == 'M') ? 4 : 0;
    // The level must end the group exactly: "N0490F3700" fails because its level part has five
    // characters.
    return levelDigits != 0 && level.size() == 1 + levelDigits && IsAllDigits(level.substr(1));
}

// "M085F370" gives "85"; any other group gives "".
std::string MachOf(std::string_view group) {
    if (group[0] != 'M') return {};
    // This runs only on groups IsSpeedLevelGroup accepted, so group[0] exists. Reading the digits
    // as a number drops leading zeros: "085" gives 85.
    return std::to_string(static_cast<int>(LeadingNumber(group.substr(1, 3))));
}

// The stretches of the path inside the area, each joined across the points it passes.
std::vector<InsideRun> InsideRuns(const std::vector<PathPoint>& path, const OceanicArea& area,
                                  std::vector<bool>& segmentDeep) {
    std::vector<InsideRun> runs;
    std::vector<InsidePart> parts;
    for (size_t segment = 0; segment + 1 < path.size(); ++segment) {
        const GreatCircleArc arc(path[segment].position, path[segment + 1].position);
        parts.clear();
        if (arc.lengthNm() > 0) {
            area.InsideParts(arc, parts);
        } else if (const double depth = area.DepthNm(path[segment].position); depth > 0) {
            parts.push_back({0, 1, depth > kBandNm});
        }
        for (const InsidePart& part : parts) {
            segmentDeep[segment] = segmentDeep[segment] || part.deep;
            InsideRun* last = runs.empty() ? nullptr : &runs.back();
            // A part that starts where its leg begins joins a run that ended at the very end of
            // the previous leg. For example, legs 2 and 3 inside throughout give one run from
            // segment 2 at fraction 0 to segment 3 at fraction 1.
            if (last && part.from == 0 && last->to == 1 && last->lastSegment + 1 == segment) {
                last->lastSegment = segment;
                last->to = part.to;
                last->deep = last->deep || part.deep;
            } else {
                runs.push_back({segment, segment, part.from, part.to, part.deep});
            }
        }
    }
    return runs;
}

// Entry and exit: the earlier (later) of the marked entry point where the path goes on into
// (comes from) the area, and the path point at the first (last) crossing of a stretch that
// goes more than the band deep.
void FindEntryAndExit(OceanicRoute& route, const OceanicArea& area) {
    const std::vector<PathPoint>& path = route.path;
    if (path.empty()) return;
    if (path.size() == 1) {
        // A single point has no legs, so its own depth alone decides whether it is both entry and
        // exit.
        if (area.DepthNm(path[0].position) > kBandNm) route.entry = route.exit = 0;
        return;
    }
    const size_t last = path.size() - 1;
    std::vector<bool> segmentDeep(last, false);
    const std::vector<InsideRun> runs = InsideRuns(path, area, segmentDeep);
    auto inArea = [&](size_t k) { return area.Contains(path[k].position); };

    std::optional<size_t> entry, exit;
    for (const InsideRun& run : runs) {
        if (!run.deep) continue;
        if (run.firstSegment == 0 && run.from == 0) {
            // A path that starts inside enters at its first point, and crosses there when
            // that point lies on the boundary.
            entry = 0;
            if (area.DepthNm(path[0].position) <= kBandNm) route.crossingIn = path[0].position;
        } else {
            const size_t s = run.firstSegment;
            const Vec3 crossing = GreatCircleArc(path[s].position, path[s + 1].position).At(run.from);
            route.crossingIn = ToGeoPoint(crossing);
            // The entry is the point after the crossing when that point lies within the band of
            // it, otherwise the point before. A crossing 1.5 NM short of point s+1 makes s+1 the
            // entry; one 10 NM short makes it s.
            entry = ArcNm(crossing, ToVector(path[s + 1].position)) <= kBandNm ? s + 1 : s;
        }
        break;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (!run->deep) continue;
        if (run->lastSegment == last - 1 && run->to == 1) {
            exit = last;
        } else {
            const size_t s = run->lastSegment;
            const Vec3 crossing = GreatCircleArc(path[s].position, path[s + 1].position).At(run->to);
            // This mirrors the entry: the point before the exit crossing is taken when it lies
            // within the band of the crossing, otherwise the point after.
            exit = ArcNm(ToVector(path[s].position), crossing) <= kBandNm ? s : s + 1;
        }
        break;
    }
    // The first marked entry point whose onward leg reaches the area replaces the crossing's entry
    // only when it comes earlier. The loop stops at that first marked point either way, and
    // crossingIn still comes from the deep run.
    for (size_t k = 0; k < last; ++k) {
        if (path[k].markedEntry && (inArea(k + 1) || segmentDeep[k])) {
            if (!entry || k < *entry) entry = k;
            break;
        }
    }
    // The path has at least two points here, and k stops at 1, so k - 1 never wraps.
    for (size_t k = last; k >= 1; --k) {
        if (path[k].markedEntry && (inArea(k - 1) || segmentDeep[k - 1])) {
            if (!exit || k > *exit) exit = k;
            break;
        }
    }
    // Without an entry no exit is kept, even when one was found.
    if (!entry) return;
    route.entry = entry;
    // An exit that is missing, or that lies before the entry, falls back to the entry, so entry <=
    // exit once both are set.
    route.exit = exit && *exit >= *entry ? *exit : *entry;

    const GeoPoint& in = path[*route.entry].position;
    const GeoPoint& out = path[*route.exit].position;
    // When entry and exit are the same position, the direction comes from the ends of the whole
    // path instead.
    route.westbound = in == out ? path.back().position.lonDeg < path.front().position.lonDeg : out.lonDeg < in.lonDeg;
}

std::string MachAtEntry(const OceanicRoute& route, const std::vector<MachGroup>& groups) {
    if (!route.entry) return {};
    const size_t entryWord = route.path[*route.entry].word;
    const MachGroup* chosen = nullptr;
    // The last group at or before the entry's word wins. When every group lies after it, the first
    // is taken. With groups at words 2 and 9, entry word 5 gives word 2's Mach, and entry word 1
    // also gives word 2's.
    for (const MachGroup& group : groups) {
        if (group.word <= entryWord) {
            chosen = &group;
        } else {
            if (!chosen) chosen = &group;
            break;
        }
    }
    return chosen ? chosen->mach : std::string();
}

}  // namespace

std::vector<std::string> OceanicRoute::FromEntry(size_t count) const {
    std::vector<std::string> names;
    if (!entry) return names;
    for (size_t k = *entry; k < path.size() && names.size() < count; ++k) {
        // Points from words after the first unloaded track word are not handed out, since that
        // track added no points of its own.
        if (unloadedTrackWord != kNoWord && path[k].word > unloadedTrackWord) break;
        names.push_back(path[k].name);
    }
    return names;
}

OceanicRoute ReadFlightPlanRoute(std::string_view routeText, const WaypointResolver& fixes, const OceanicArea& area,
                                 const LoadedTracks& tracks) {
    const std::string upper = ToUpper(routeText);
    const std::vector<std::string_view> words = RouteWords(upper);

    OceanicRoute route;
    std::vector<MachGroup> machGroups;
    for (size_t i = 0; i < words.size(); ++i) {
        // A loaded track word adds all its points, each tagged with the track word's index. Only
        // the first track word sets track and trackLoaded, and only the first unloaded one is
        // remembered.
        if (const std::optional<char> letter = TrackWordLetter(words, i)) {
            const std::vector<std::string>* points = tracks.Find(*letter);
            if (route.track.empty()) {
                route.track = std::string(1, *letter);
                route.trackLoaded = points != nullptr;
            }
            if (points)
                for (const std::string& point : *points) AddPoint(route, fixes, point, i);
            else if (route.unloadedTrackWord == OceanicRoute::kNoWord)
                route.unloadedTrackWord = i;
            continue;
        }
        // A group stands alone, or after the point it applies at.
        std::string_view word = words[i];
        const size_t slash = word.rfind('/');
        // A speed and level group either stands alone or follows a point after the last slash
        // ("TUDEP/M083F360"). When it does, only the part before the slash is looked up. A word
        // whose tail is no such group is looked up whole, slash included.
        const std::string_view group = slash == std::string_view::npos ? word : word.substr(slash + 1);
        if (IsSpeedLevelGroup(group)) {
            if (std::string mach = MachOf(group); !mach.empty()) machGroups.push_back({i, std::move(mach)});
            word = slash == std::string_view::npos ? std::string_view() : word.substr(0, slash);
        }
        if (!word.empty()) AddPoint(route, fixes, word, i);
    }
    FindEntryAndExit(route, area);
    route.mach = MachAtEntry(route, machGroups);
    return route;
}

OceanicRoute ReadTrackRoute(const std::vector<std::string>& points, const WaypointResolver& fixes,
                            const OceanicArea& area) {
    OceanicRoute route;
    // Each point's own index serves as its word index, and no Mach or track is read for this
    // route.
    for (size_t i = 0; i < points.size(); ++i) AddPoint(route, fixes, points[i], i);
    FindEntryAndExit(route, area);
    return route;
}

}  // namespace skua
