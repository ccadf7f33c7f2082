#pragma once
// The network's positions turned into what the controller would write: the position report
// of a held flight seen passing its next point (" APR/ ", made as the controller makes it
// with the report label's shortcut), and a revised estimate for its next point when its real
// ground speed brings it there minutes earlier or later than the stored estimate (" EST/ ").
// A flight open in the flight form is not touched: its report waits until the form closes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/history_log.h"
#include "core/network_traffic.h"
#include "core/ports.h"
#include "nav/course_offset.h"
#include "nav/oceanic_area.h"
#include "nav/waypoint_resolver.h"

namespace skua {

inline constexpr int kDefaultReviseMinutes = 3;

struct NetworkRules {
    bool autoReports = true;
    int reviseMinutes = kDefaultReviseMinutes;
};

// What the rules read beside the flights: the fix lookup, the oceanic area and the loaded
// track message's lines (for the point after the next), the clock and the history.
struct NetworkRuleParts {
    WaypointResolver& resolver;
    const OceanicArea& area;
    std::span<const std::string> natLines;
    Clock& clock;
    HistoryLog& history;
};

// The point after `point` on the flight's path: the loaded track's points when its `Track`
// names one, else the route in its flight plan; "" when the path does not know it, ends
// there, or goes on through a track that is not loaded.
std::string PointAfter(const FlightSlot& f, const std::string& point, const NetworkRuleParts& parts);

// The report over the next point at `timeOver` ("hhnn"): the next point becomes the last,
// the point after becomes the next with the estimate worked out from level and Mach, and
// `nextPoint` becomes the point after.
void MakeNetworkReport(FlightSlot& f, const std::string& timeOver, const std::string& nextPoint,
                       WaypointResolver& resolver, Clock& clock);

// The estimate for the next point from a fresh network position, "hhnn" to the nearest minute,
// when it differs from the stored estimate by at least `reviseMinutes`; none otherwise (no
// four-digit stored estimate, no ground speed, past the point).
std::optional<std::string> RevisedEstimate(const FlightSlot& f, const GeoPoint& from, const GeoPoint& to,
                                           const NetworkFix& latest, int reviseMinutes);
// The same for a position already measured against the flight's course (`offset`).
std::optional<std::string> RevisedEstimate(const FlightSlot& f, const CourseOffset& offset, const NetworkFix& latest,
                                           int reviseMinutes);

class NetworkReports {
public:
    // Runs the rules for every held flight with a network position less than
    // kNetworkPositionSeconds old at `utcNow` (seconds since 1970). `openSlot` is the slot
    // open in the flight form for a report, if any. True when a flight changed.
    bool Apply(FlightStore& flights, const NetworkTraffic& traffic, const NetworkRuleParts& parts,
               const NetworkRules& rules, std::optional<int> openSlot, int64_t utcNow);
    // Makes the reports that waited for the form to close, unless the controller reported
    // the point meanwhile (the flight's next point changed). True when a flight changed.
    bool ApplyWaiting(FlightStore& flights, const NetworkRuleParts& parts, std::optional<int> openSlot);

private:
    struct Waiting {
        std::string callsign, point, timeOver;
    };
    // Makes the report and gives its line.
    std::string Report(FlightSlot& f, const std::string& timeOver, const NetworkRuleParts& parts);
    std::array<std::optional<Waiting>, kScannedSlots> m_waiting;
};

}  // namespace skua
