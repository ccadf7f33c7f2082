#pragma once
// Turns the position text of a flight record into a position: a fix name from the waypoint
// table ("ALMES"), or a coordinate fix of whole degrees north and west written as four
// characters ("5020" = 50N 20W) or five with a slash ("50/20"). A name that is neither is
// reported to the controller once, in the history and the log, and yields no position.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/history_log.h"
#include "core/ports.h"
#include "geo_point.h"

namespace skua {

// Latitude and longitude of a position record "name,lat,lon": fields 2 and 3 read as
// leading numbers (a field without a number reads as 0). None for the empty record.
std::optional<GeoPoint> RecordPosition(std::string_view record);

class WaypointResolver {
public:
    // At most this many unknown names are reported in one run; later ones stay silent.
    static constexpr int kUnidentifiedLimit = 200;

    WaypointResolver(HistoryLog& history, Clock& clock);
    WaypointResolver(const WaypointResolver&) = delete;
    WaypointResolver& operator=(const WaypointResolver&) = delete;

    // The position record "name,lat,lon" for `name` (exact, case-sensitive), or "" when
    // it has no position. In order: the table row (the first row of a duplicated name);
    // a five-character name containing "/" or any four-character name not in the table,
    // read as two characters of north latitude and two of west longitude ("5020" gives
    // "5020,50,-20"); otherwise unknown: the first time a non-empty name is met (and
    // while fewer than 200 names have been reported) "Unidentified Waypoint: " + name
    // goes to the log and "hhnn UNID WPT " + name to the history, last line selected.
    std::string ResolveWaypoint(const std::string& name);

    // RecordPosition(ResolveWaypoint(name)), with the same reporting, without building
    // the record for table fixes and plain coordinate fixes (called for every flight every
    // second).
    std::optional<GeoPoint> ResolvePosition(const std::string& name);

    // Names reported as unknown so far, at most kUnidentifiedLimit.
    int UnidentifiedCount() const { return static_cast<int>(m_unidentified.size()); }

private:
    struct TableFix {
        std::string_view row;
        GeoPoint position;
    };
    const TableFix* FindInTable(const std::string& name) const;
    void ReportUnknown(const std::string& name);

    HistoryLog& m_history;
    Clock& m_clock;
    std::unordered_map<std::string_view, TableFix> m_table;  // first row of each name
    std::unordered_set<std::string> m_unidentified;
};

}  // namespace skua
