/*
 * Runs the level, route and no-clearance checks over every scanned slot and the network's pilots.
 * Lines are collected in m_lines and written together at the end. Per-slot watches remember the
 * clearance they last saw, so a new level or leg starts afresh. An alert needs two positions in a
 * row off, is said once, and ends silently when the flight conforms, is no longer held, or has no
 * fresh position. EndStale, OffLevel, OffRoute and NoClearance read the same state between checks.
 */
#include "conformance_alerts.h"

#include <algorithm>

#include "conformance_checks.h"
#include "waypoint_passage.h"

namespace skua {

void ConformanceAlerts::Check(const FlightStore& flights, const NetworkTraffic& traffic, const ConformanceParts& parts,
                              const ConformanceLimits& limits, const DateTime& utc) {
    const int64_t now = UnixSeconds(utc);
    const std::string hhnn = FormatHHNN(utc);
    m_inTable.clear();
    m_lines.clear();
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = flights[slot];
        // An empty callsign means the slot is free. Its watches are reset, so a flight filling it
        // later starts with no alert.
        if (f.Flightnum.empty()) {
            Forget(slot);
            continue;
        }
        // A level the controller gave since the last check is a new clearance; on the
        // first check the levels are taken as found.
        LevelWatch& level = m_level[slot];
        if (level.callsign != f.Flightnum || level.FL != f.FL) {
            // Example: FL changes from 350 to 370 between checks, so newLevelUntil becomes now +
            // 600 and the level goes unchecked for ten minutes unless reached. On the first check
            // it is 0, so the level is checked at once.
            level = {f.Flightnum, f.FL, m_checkedBefore ? now + kNewLevelSeconds : 0, false};
        }
        const NetworkPilot* pilot = traffic.Matching(f);
        // Recorded before the held and fresh test, so a pilot matched to any flight in the table,
        // held or not, never gets a no-clearance alert.
        if (pilot) m_inTable.push_back(pilot);
        // The alerts end, but the watches keep the clearance they saw, so a later change is still
        // noticed.
        if (!flights.IsHeld(slot) || !pilot || !pilot->IsFresh(now)) {
            level.alerted = false;
            m_route[slot].alerted = false;
            continue;
        }
        CheckLevel(slot, f, *pilot, limits.levelToleranceFeet, hhnn, now);
        CheckRoute(slot, f, *pilot, parts, limits.routeToleranceNm, hhnn);
    }
    m_checkedBefore = true;
    // Sorted by address for the binary search in CheckNoClearance.
    std::sort(m_inTable.begin(), m_inTable.end());
    CheckNoClearance(traffic, parts, limits.noClearanceMinutes, hhnn, now);
    // Every line of this check is written in one go, with the last one selected.
    parts.history.WriteAllAndSelect(m_lines);
}

void ConformanceAlerts::CheckLevel(int slot, const FlightSlot& f, const NetworkPilot& pilot, int toleranceFeet,
                                   const std::string& hhnn, int64_t now) {
    LevelWatch& watch = m_level[slot];
    const std::optional<int> cleared = ClearedLevel(f.FL);
    // A flight without a usable cleared level counts as at its level.
    if (!cleared || !IsOffLevel(pilot.latest.altitudeFt, *cleared, toleranceFeet)) {
        // At the level: the alert ends, and so does the time given to reach a new one.
        watch.alerted = false;
        watch.newLevelUntil = 0;
        return;
    }
    // Already said, or still inside the time given to reach a new level.
    if (watch.alerted || now < watch.newLevelUntil) return;
    // The previous position must be off too. Example: cleared 350 with a 300 ft tolerance, latest
    // 35400 (400 off) but previous 35100 (100 off) gives no alert yet.
    if (!pilot.hasPrevious || !IsOffLevel(pilot.previous.altitudeFt, *cleared, toleranceFeet)) return;
    watch.alerted = true;
    m_lines.push_back(LevelLine(hhnn, f.Flightnum, pilot.latest.altitudeFt, f.FL));
}

void ConformanceAlerts::FollowLeg(RouteWatch& watch, const FlightSlot& f, WaypointResolver& resolver) {
    // Same flight and same points: the worked-out leg and its cached measurement stay.
    if (watch.callsign == f.Flightnum && watch.WPT1 == f.WPT1 && watch.WPT2 == f.WPT2) return;
    // Another leg (a report, typed or automatic, an edit, a new clearance): the alert about
    // the old one ends.
    watch.callsign = f.Flightnum;
    watch.WPT1 = f.WPT1;
    watch.WPT2 = f.WPT2;
    watch.alerted = false;
    // -1 matches no position's time, so the next Measure works the offset out anew.
    watch.measuredTime = -1;
    watch.leg.reset();
    if (f.WPT1.empty() || f.WPT2.empty()) return;
    const std::optional<GeoPoint> from = resolver.ResolvePosition(f.WPT1);
    const std::optional<GeoPoint> to = resolver.ResolvePosition(f.WPT2);
    // An unresolved point leaves no leg, and CheckRoute skips the slot until the leg changes.
    if (!from || !to) return;
    watch.leg = CourseLeg::Between(*from, *to);
}

CourseOffset ConformanceAlerts::Measure(RouteWatch& watch, const NetworkFix& fix) const {
    // A position measured as the latest at the last check is found again by its time, so it is not
    // measured twice.
    if (fix.time == watch.measuredTime) return watch.measured;
    return watch.leg->OffsetOf(fix.position);
}

void ConformanceAlerts::CheckRoute(int slot, const FlightSlot& f, const NetworkPilot& pilot,
                                   const ConformanceParts& parts, int toleranceNm, const std::string& hhnn) {
    RouteWatch& watch = m_route[slot];
    FollowLeg(watch, f, parts.resolver);
    if (!watch.leg) return;
    // The earlier position was the latest of an earlier check: measured then.
    const CourseOffset earlier = pilot.hasPrevious ? Measure(watch, pilot.previous) : CourseOffset{};
    const CourseOffset latest = Measure(watch, pilot.latest);
    // Stored after both Measure calls, so the earlier position is read from the old cache.
    watch.measuredTime = pilot.latest.time;
    watch.measured = latest;
    if (!IsOffRoute(latest, toleranceNm)) {
        watch.alerted = false;
        return;
    }
    if (watch.alerted || !pilot.hasPrevious) return;
    const double legNm = watch.leg->LengthNm();
    // Both positions must lie between the last point and 30 NM past the next, and both must be
    // off. A flight before its leg, or well past its next point, is not alerted.
    if (!IsAlongLeg(latest, legNm) || !IsAlongLeg(earlier, legNm) || !IsOffRoute(earlier, toleranceNm))
        return;
    watch.alerted = true;
    m_lines.push_back(RouteLine(hhnn, f.Flightnum, latest.rightOfCourseNm, f.WPT1, f.WPT2));
}

void ConformanceAlerts::CheckNoClearance(const NetworkTraffic& traffic, const ConformanceParts& parts, int minutes,
                                         const std::string& hhnn, int64_t now) {
    // Compares addresses: m_inTable holds pointers to the same pilot objects that traffic.pilots()
    // yields here.
    const auto inTable = [this](const NetworkPilot& pilot) {
        return std::binary_search(m_inTable.begin(), m_inTable.end(), &pilot);
    };
    // Held somewhere, entered the area, left the feed: the alert ends.
    std::erase_if(m_noClearance, [&](const std::string& callsign) {
        const auto it = traffic.pilots().find(callsign);
        if (it == traffic.pilots().end()) return true;
        const NetworkPilot& pilot = it->second;
        return !pilot.holder.empty() || inTable(pilot) || !pilot.hasCrossing || !pilot.IsFresh(now) ||
               parts.area.Contains(pilot.latest.position);
    });
    m_newNoClearance.clear();
    for (const auto& [callsign, pilot] : traffic.pilots()) {
        // A pilot already alerted is skipped, so each event is said once.
        if (!pilot.holder.empty() || !pilot.hasCrossing || !pilot.IsFresh(now) || inTable(pilot) ||
            m_noClearance.contains(callsign))
            continue;
        // A pilot still further out stays unalerted and is asked again at the next check.
        if (const std::optional<int64_t> crossing = CrossingWithin(pilot.latest, pilot.crossing, parts.area, minutes))
            m_newNoClearance.push_back({&pilot, *crossing});
    }
    // In callsign order, so that the lines of one reply read the same every time.
    std::sort(m_newNoClearance.begin(), m_newNoClearance.end(),
              [](const Uncleared& a, const Uncleared& b) { return a.pilot->callsign < b.pilot->callsign; });
    for (const auto& [pilot, crossing] : m_newNoClearance) {
        // Remembered so that later checks skip this pilot until the erase above ends its event.
        m_noClearance.insert(pilot->callsign);
        // The estimate to the nearest minute, as the workstation's estimates are.
        m_lines.push_back(NoClearanceLine(hhnn, pilot->callsign, pilot->entryPoint, MinuteOf(crossing + 30)));
    }
}

void ConformanceAlerts::EndStale(const FlightStore& flights, const NetworkTraffic& traffic, int64_t utcNow) {
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        // Only slots with an alert standing need the pilot looked up.
        if (!m_level[slot].alerted && !m_route[slot].alerted) continue;
        const NetworkPilot* pilot = traffic.Matching(flights[slot]);
        if (!pilot || !pilot->IsFresh(utcNow)) {
            m_level[slot].alerted = false;
            m_route[slot].alerted = false;
        }
    }
    std::erase_if(m_noClearance, [&](const std::string& callsign) {
        const auto it = traffic.pilots().find(callsign);
        // A pilot gone from the feed or no longer fresh ends its no-clearance alert.
        return it == traffic.pilots().end() || !it->second.IsFresh(utcNow);
    });
}

bool ConformanceAlerts::OffLevel(int slot, const FlightSlot& f) const {
    const LevelWatch& watch = m_level[slot];
    // Counts only for the clearance the alert was raised on, so a changed FL hides the alert
    // before the next check resets the watch.
    return watch.alerted && watch.callsign == f.Flightnum && watch.FL == f.FL;
}

bool ConformanceAlerts::OffRoute(int slot, const FlightSlot& f) const {
    const RouteWatch& watch = m_route[slot];
    return watch.alerted && watch.callsign == f.Flightnum && watch.WPT1 == f.WPT1 && watch.WPT2 == f.WPT2;
}

// For the route, clearing the callsign is enough: no flight's callsign matches it, so FollowLeg
// rebuilds the leg for the next flight.
void ConformanceAlerts::Forget(int slot) {
    m_level[slot] = {};
    RouteWatch& route = m_route[slot];
    route.callsign.clear();
    route.alerted = false;
}

}  // namespace skua
