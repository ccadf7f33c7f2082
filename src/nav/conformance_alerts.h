#pragma once
// Conformance alerts from the network's positions. A held flight is alerted when two of its
// positions in a row are off its cleared level ("LVL/") or off the great circle of its
// cleared leg ("RTE/"); a pilot nobody holds whose filed route enters the oceanic area is
// alerted when it will reach the area within the set minutes without a clearance
// ("NCL/"). Each alert is written once per event to the history (last line selected) and
// the log, holds until its event ends, and ends silently; every alert of a flight also ends
// once the flight has had no network position for kNetworkPositionSeconds.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/date_time.h"
#include "core/flight_store.h"
#include "core/history_log.h"
#include "core/network_traffic.h"
#include "core/settings.h"
#include "course_offset.h"
#include "oceanic_area.h"
#include "waypoint_resolver.h"

namespace skua {

// A new cleared level gives the flight this long to reach it before its level is checked
// again; reaching it ends the wait early.
inline constexpr int64_t kNewLevelSeconds = 600;

// What the checks read beside the flights and the traffic.
struct ConformanceParts {
    WaypointResolver& resolver;
    const OceanicArea& area;
    HistoryLog& history;
};

class ConformanceAlerts {
public:
    // Runs the three checks on the positions `traffic` holds, at `utc`.
    void Check(const FlightStore& flights, const NetworkTraffic& traffic, const ConformanceParts& parts,
               const ConformanceLimits& limits, const DateTime& utc);
    // Ends, silently, every alert of a flight or pilot without a network position less than
    // kNetworkPositionSeconds old at `utcNow` (seconds since 1970): replies that stop coming
    // must not leave alerts standing.
    void EndStale(const FlightStore& flights, const NetworkTraffic& traffic, int64_t utcNow);

    // The flight in `slot` is alerted off its level, or off its route, for the clearance it
    // holds now: a new level or a new leg puts the alert out at once.
    bool OffLevel(int slot, const FlightSlot& f) const;
    bool OffRoute(int slot, const FlightSlot& f) const;
    // The network pilot of this callsign (as the feed has it) is alerted as coming without
    // a clearance.
    bool NoClearance(const std::string& callsign) const { return m_noClearance.contains(callsign); }
    bool AnyNoClearance() const { return !m_noClearance.empty(); }

private:
    // What the level check knows of a slot's flight: the clearance it last saw, the end of
    // the time given to reach a new level, and whether the flight is alerted.
    struct LevelWatch {
        std::string callsign, FL;
        int64_t newLevelUntil = 0;
        bool alerted = false;
    };
    // The same for the route: the leg it last saw, worked out once, and the last position
    // measured against it.
    struct RouteWatch {
        std::string callsign, WPT1, WPT2;
        std::optional<CourseLeg> leg;
        int64_t measuredTime = -1;
        CourseOffset measured;
        bool alerted = false;
    };
    void CheckLevel(int slot, const FlightSlot& f, const NetworkPilot& pilot, int toleranceFeet,
                    const std::string& hhnn, int64_t now);
    void CheckRoute(int slot, const FlightSlot& f, const NetworkPilot& pilot, const ConformanceParts& parts,
                    int toleranceNm, const std::string& hhnn);
    void CheckNoClearance(const NetworkTraffic& traffic, const ConformanceParts& parts, int minutes,
                          const std::string& hhnn, int64_t now);
    // Takes the flight's leg, resolving its points only when they changed.
    void FollowLeg(RouteWatch& watch, const FlightSlot& f, WaypointResolver& resolver);
    // Where a position lies against the watched leg, measured once per position.
    CourseOffset Measure(RouteWatch& watch, const NetworkFix& fix) const;
    // The slot's alerts end (the flight went, is no longer held, or has no fresh position).
    void Forget(int slot);

    std::array<LevelWatch, kScannedSlots> m_level;
    std::array<RouteWatch, kScannedSlots> m_route;
    bool m_checkedBefore = false;  // a level seen on the first check is no change
    std::unordered_set<std::string> m_noClearance;
    // Scratch of a check, kept so that a check allocates nothing new.
    std::vector<const NetworkPilot*> m_inTable;  // pilots of the flights in the table, sorted
    struct Uncleared {
        const NetworkPilot* pilot;
        int64_t crossingTime;  // UTC seconds since 1970
    };
    std::vector<Uncleared> m_newNoClearance;
    std::vector<std::string> m_lines;  // the alerts said, written together
};

}  // namespace skua
