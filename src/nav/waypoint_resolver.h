#pragma once
// Turns the position text of a flight record into a position. In order: the built-in fixes
// (the table of the oceanic area first, then today's entry, exit and landfall fixes); a
// coordinate fix in any notation in use ("5020", "50/20", "5530/20", "5520N", "55N020W",
// "5530N02000W"); the fixes of the controller's own fix file. A name that is none of these
// is reported to the controller once, in the history and the log, and yields no position.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/geo_point.h"
#include "core/unidentified_waypoint.h"
#include "fix_file.h"
#include "named_fix.h"

namespace skua {

// A fix as a lookup finds it.
struct FixFound {
    GeoPoint position;
    FixRole role = FixRole::None;
};

class WaypointResolver {
public:
    // At most this many unknown names are reported in one run; later ones stay silent.
    static constexpr int kUnidentifiedLimit = 200;

    // `reportUnknown` tells the controller of a name met for the first time that has no
    // position (at most kUnidentifiedLimit names a run; never the empty name).
    explicit WaypointResolver(UnknownNameReport reportUnknown);
    WaypointResolver(const WaypointResolver&) = delete;
    WaypointResolver& operator=(const WaypointResolver&) = delete;

    // Adds the fixes of a fix file behind everything else: a name that the built-in fixes
    // know, or that writes a coordinate fix, keeps its meaning.
    void AddFileFixes(const std::vector<FileFix>& fixes);

    // The position record "name,lat,lon" for `name` (exact, case-sensitive), or "" when it
    // has no position: the fix's own record, or for a coordinate fix the name as given
    // with its latitude and longitude ("5530/20" gives "5530/20,55.5,-20"). An unknown
    // name is reported the first time it is met, while fewer than 200 names have been.
    std::string ResolveWaypoint(const std::string& name);

    // RecordPosition(ResolveWaypoint(name)), with the same reporting, without building the
    // record (called for every flight every second).
    std::optional<GeoPoint> ResolvePosition(const std::string& name);

    // The same lookup, without telling anyone of an unknown name: reading a flight plan's
    // route meets domestic fixes, airways and procedures by the dozen.
    std::optional<FixFound> FindFix(std::string_view name) const;

    // Names reported as unknown so far, at most kUnidentifiedLimit.
    int UnidentifiedCount() const { return static_cast<int>(m_unidentified.size()); }

private:
    // A fix file's fix with the record it is resolved to.
    struct StoredFix {
        std::string name;
        std::string record;
    };
    const NamedFix* FindNamed(std::string_view name) const;
    void ReportUnknown(const std::string& name);

    UnknownNameReport m_reportUnknown;
    std::unordered_map<std::string_view, NamedFix> m_fixes;  // names and records point into
                                                             // built-in data or m_fileFixes
    std::deque<StoredFix> m_fileFixes;                       // never moves what it holds
    std::unordered_set<std::string> m_unidentified;
};

}  // namespace skua
