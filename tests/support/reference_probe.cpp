/*
 * A plain conflict probe over the first kScannedSlots slots, for use in tests. It first zeroes
 * every scanned Conflicts count, then makes three passes over pairs of occupied slots. The passes
 * check inbound flights at the same entry point and level within ten minutes, flights on the same
 * or the reversed segment at one level, and a look-ahead that steps both flights forward minute by
 * minute for up to 120 minutes. Only the look-ahead writes an alert, to both the history list and
 * the log. A pair matched by several passes counts once for each.
 */
#include "reference_probe.h"

#include <cstdlib>
#include <optional>

#include "core/zulu.h"
#include "nav/conflict_probe.h"
#include "nav/dme.h"
#include "nav/minutes_of_day.h"

namespace skua::test {

namespace {

// An unreadable time gives false. The difference must be under 10, so 9 minutes counts and 10 does
// not, and there is no wrap at midnight: 2355 and 0005 are 1430 apart.
bool UnderTenMinutesApart(const std::string& a, const std::string& b) {
    const std::optional<int> ta = MinutesOfDay(a), tb = MinutesOfDay(b);
    return ta && tb && std::abs(*ta - *tb) < 10;
}

void AddConflict(FlightSlot& a, FlightSlot& b) {
    ++a.Conflicts;
    ++b.Conflicts;
}

bool SameEntry(const FlightSlot& a, const FlightSlot& b) {
    return a.Inbound == 1 && b.Inbound == 1 && !a.WPT1.empty() && a.WPT1 == b.WPT1 && a.FL == b.FL &&
           UnderTenMinutesApart(a.WPT1Z, b.WPT1Z);
}

// Only checks that both segments are filled and the levels match; the callers compare the
// waypoints.
bool OnSegments(const FlightSlot& a, const FlightSlot& b) {
    return !a.WPT1.empty() && !a.WPT2.empty() && !b.WPT1.empty() && !b.WPT2.empty() && a.FL == b.FL;
}

bool SameDirection(const FlightSlot& a, const FlightSlot& b) {
    return a.WPT1 == b.WPT1 && a.WPT2 == b.WPT2 && UnderTenMinutesApart(a.WPT2Z, b.WPT2Z);
}

// There is no time condition: a reversed segment at the same level always counts.
bool OppositeDirection(const FlightSlot& a, const FlightSlot& b) { return b.WPT1 == a.WPT2 && b.WPT2 == a.WPT1; }

// Only outbound flights (Inbound 0) with a known position, course and Mach are stepped forward.
bool LooksAhead(const FlightSlot& a, const FlightSlot& b) {
    auto ready = [](const FlightSlot& f) {
        return f.Inbound == 0 && f.PosLat != kNoValue && f.PosLon != kNoValue && f.Course != kNoValue &&
               !f.Mach.empty();
    };
    return a.FL == b.FL && ready(a) && ready(b);
}

// The first minute at which the two are under 50 NM apart; none when they never are or the
// arithmetic fails first.
std::optional<int> FirstLoss(const FlightSlot& a, const FlightSlot& b) {
    // When an airspeed cannot be worked out, no loss is reported for the pair.
    const std::optional<double> va = AirspeedKnots(a.FL, a.Mach), vb = AirspeedKnots(b.FL, b.Mach);
    if (!va || !vb) return std::nullopt;
    for (int t = 1; t <= 120; ++t) {
        // Each minute is projected from the present position, not from the previous step: 480 kt
        // for t = 3 gives 24 NM.
        const double da = *va * t / 60, db = *vb * t / 60;
        const std::optional<double> latA = DestinationLatDeg({a.PosLat, a.PosLon}, da, a.Course);
        const std::optional<double> lonA = DestinationLonDeg({a.PosLat, a.PosLon}, da, a.Course);
        const std::optional<double> latB = DestinationLatDeg({b.PosLat, b.PosLon}, db, b.Course);
        const std::optional<double> lonB = DestinationLonDeg({b.PosLat, b.PosLon}, db, b.Course);
        if (!latA || !lonA || !latB || !lonB) return std::nullopt;
        if (GreatCircleDistanceNm({*latA, *lonA}, {*latB, *lonB}) < 50) return t;
    }
    return std::nullopt;
}

}  // namespace

void ReferenceConflictProbe(FlightStore& flights, HistoryLog& history, Clock& clock) {
    // The counts are cleared first so they reflect only this run, since every pass only adds to
    // them.
    for (int i = 0; i < kScannedSlots; ++i) flights[i].Conflicts = 0;
    for (int i = 0; i < kScannedSlots; ++i) {
        if (flights[i].Flightnum.empty()) continue;
        for (int j = i + 1; j < kScannedSlots; ++j) {
            FlightSlot& a = flights[i];
            FlightSlot& b = flights[j];
            if (b.Flightnum.empty()) continue;
            if (SameEntry(a, b)) AddConflict(a, b);
        }
    }
    for (int i = 0; i < kScannedSlots; ++i) {
        if (flights[i].Flightnum.empty()) continue;
        for (int j = i + 1; j < kScannedSlots; ++j) {
            FlightSlot& a = flights[i];
            FlightSlot& b = flights[j];
            if (b.Flightnum.empty() || !OnSegments(a, b)) continue;
            if (SameDirection(a, b)) AddConflict(a, b);
            if (OppositeDirection(a, b)) AddConflict(a, b);
        }
    }
    const DateTime now = ZuluNow(clock);
    // The last slot has no later partner, so the outer loop stops one short.
    for (int i = 0; i < kScannedSlots - 1; ++i) {
        if (flights[i].Flightnum.empty()) continue;
        for (int j = i + 1; j < kScannedSlots; ++j) {
            FlightSlot& a = flights[i];
            FlightSlot& b = flights[j];
            if (b.Flightnum.empty() || !LooksAhead(a, b)) continue;
            const std::optional<int> t = FirstLoss(a, b);
            if (!t) continue;
            // The alert carries the time of the first loss, worked from now and t, and a's level,
            // which equals b's.
            const std::string line = ConflictAlertLine(now, *t, a.FL, a.Flightnum, b.Flightnum);
            history.AddAndSelect(line);
            history.AppendLog(line);
            AddConflict(a, b);
        }
    }
}

}  // namespace skua::test
