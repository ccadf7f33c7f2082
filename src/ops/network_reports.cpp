/*
 * Applies network positions to held flights. For each flight with a fresh matching pilot and a
 * usable leg, Apply either reports passage of the next point, shifting the route forward through
 * PointAfter and MakeNetworkReport, or revises the next estimate. For a flight open in the form,
 * the passage is stored in m_waiting instead. ApplyWaiting reports it later only if the callsign
 * and next point still match. Each pass writes all its lines to the history in one call.
 */
#include "network_reports.h"

#include <cmath>

#include "core/zulu.h"
#include "nav/estimate.h"
#include "nav/minutes_of_day.h"
#include "nav/nat_track.h"
#include "nav/oceanic_route.h"
#include "nav/waypoint_passage.h"
#include "position_report.h"

namespace skua {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Minutes from `from` to `to`, both times of day, the shorter way round midnight.
int MinutesBetween(int from, int to) {
    // The double modulo keeps the value in 0..1439 when to < from: from 1430 to 10 gives -1420 +
    // 1440 = 20 minutes ahead.
    const int ahead = ((to - from) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    // More than 720 minutes ahead counts as behind: from 10 to 1430 gives 1420, which is returned
    // as -20.
    return ahead > kMinutesPerDay / 2 ? ahead - kMinutesPerDay : ahead;
}

}  // namespace

std::string PointAfter(const FlightSlot& f, const std::string& point, const NetworkRuleParts& parts) {
    if (point.empty()) return {};
    const LoadedTracks tracks(parts.natLines);
    // Only a one-letter Track is looked up among the loaded tracks; an empty or longer Track uses
    // the flight plan route.
    const std::vector<std::string>* trackPoints = f.Track.size() == 1 ? tracks.Find(f.Track[0]) : nullptr;
    const OceanicRoute route = trackPoints ? ReadTrackRoute(*trackPoints, parts.resolver, parts.area)
                                           : ReadFlightPlanRoute(f.Fplan, parts.resolver, parts.area, tracks);
    // The bound skips the last point, which has nothing after it, and is safe on an empty path;
    // the first point with the name is taken.
    for (size_t i = 0; i + 1 < route.path.size(); ++i) {
        if (route.path[i].name != point) continue;
        const PathPoint& after = route.path[i + 1];
        return after.word < route.unloadedTrackWord ? after.name : std::string();
    }
    return {};
}

void MakeNetworkReport(FlightSlot& f, const std::string& timeOver, const std::string& nextPoint,
                       WaypointResolver& resolver, Clock& clock) {
    // Each field is read before it is overwritten, which moves the route forward by one point.
    f.WPT1 = f.WPT2;
    f.WPT1Z = timeOver;
    f.WPT2 = f.WPT3;
    f.WPT3 = nextPoint;
    // The estimate is worked out from the shifted fields, from the point just passed to the new
    // next point.
    f.WPT2Z = EstimateZulu(resolver, clock, f.WPT1, f.WPT1Z, f.WPT2, f.FL, f.Mach);
}

std::optional<std::string> RevisedEstimate(const FlightSlot& f, const GeoPoint& from, const GeoPoint& to,
                                           const NetworkFix& latest, int reviseMinutes) {
    const std::optional<CourseOffset> offset = OffsetFromCourse(from, to, latest.position);
    if (!offset) return std::nullopt;
    return RevisedEstimate(f, *offset, latest, reviseMinutes);
}

std::optional<std::string> RevisedEstimate(const FlightSlot& f, const CourseOffset& offset, const NetworkFix& latest,
                                           int reviseMinutes) {
    // Only a four-character stored estimate can be compared, so an empty estimate or "/" gives
    // none.
    if (f.WPT2Z.size() != 4) return std::nullopt;
    const std::optional<int> stored = MinutesOfDay(f.WPT2Z);
    if (!stored) return std::nullopt;
    const std::optional<int64_t> arrival = ArrivalAtNextPoint(offset, latest);
    if (!arrival) return std::nullopt;
    // To the nearest minute, as an estimate worked out from level and Mach is.
    const int64_t revised = *arrival + 30;
    // The comparison takes the shorter way round midnight: stored 2358 and revised 0001 differ by
    // 3, which is enough with the default of 3.
    if (std::abs(MinutesBetween(*stored, MinuteOfDay(revised))) < reviseMinutes) return std::nullopt;
    return MinuteOf(revised);
}

std::string NetworkReports::Report(FlightSlot& f, const std::string& timeOver, const NetworkRuleParts& parts) {
    // PointAfter reads WPT3 before MakeNetworkReport moves it into WPT2, so it finds the point
    // after the new next point.
    MakeNetworkReport(f, timeOver, PointAfter(f, f.WPT3, parts), parts.resolver, parts.clock);
    return ReportLine(FormatHHNN(ZuluNow(parts.clock)), f, ReportedBy::Network);
}

bool NetworkReports::Apply(FlightStore& flights, const NetworkTraffic& traffic, const NetworkRuleParts& parts,
                           const NetworkRules& rules, std::optional<int> openSlot, int64_t utcNow) {
    // One line per flight changed, written to the history and the log together at the end.
    std::vector<std::string> lines;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot)) continue;
        FlightSlot& f = flights[slot];
        // Both the last point and the next point are needed for the leg the position is measured
        // along.
        if (f.WPT1.empty() || f.WPT2.empty()) continue;
        const NetworkPilot* pilot = traffic.Matching(f);
        if (!pilot || !pilot->IsFresh(utcNow)) continue;
        const std::optional<GeoPoint> from = parts.resolver.ResolvePosition(f.WPT1);
        const std::optional<GeoPoint> to = parts.resolver.ResolvePosition(f.WPT2);
        if (!from || !to) continue;
        const std::optional<CourseLeg> leg = CourseLeg::Between(*from, *to);
        if (!leg) continue;
        // The latest position measured once, for the passage and the estimate alike.
        const CourseOffset latest = leg->OffsetOf(pilot->latest.position);
        // With no form open, openSlot holds no value and matches no slot.
        const bool open = openSlot == slot;

        // Passage needs both a previous and a latest position; with only one, the estimate can
        // still be revised.
        if (rules.autoReports && pilot->hasPrevious) {
            if (const std::optional<int64_t> over = TimeOverNextPoint(*leg, pilot->previous, pilot->latest, latest)) {
                if (open) {
                    // The callsign and point are kept so that ApplyWaiting can tell whether the
                    // controller reported the point meanwhile; a later passage for the slot
                    // replaces this one.
                    m_waiting[slot] = Waiting{f.Flightnum, f.WPT2, MinuteOf(*over)};
                } else {
                    lines.push_back(Report(f, MinuteOf(*over), parts));
                }
                // The estimate for the new next point is revised from the next position on.
                continue;
            }
        }
        // A flight open in the form does not get its estimate revised either.
        if (open) continue;
        if (const std::optional<std::string> revised = RevisedEstimate(f, latest, pilot->latest, rules.reviseMinutes)) {
            // The line shows the old estimate after WAS, so it is built before WPT2Z is
            // overwritten.
            lines.push_back(FormatHHNN(ZuluNow(parts.clock)) + " EST/ " + f.Flightnum + " " + f.WPT2 + " " + *revised +
                            " WAS " + f.WPT2Z);
            f.WPT2Z = *revised;
        }
    }
    parts.history.WriteAllAndSelect(lines);
    return !lines.empty();
}

bool NetworkReports::ApplyWaiting(FlightStore& flights, const NetworkRuleParts& parts, std::optional<int> openSlot) {
    std::vector<std::string> lines;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        std::optional<Waiting>& waiting = m_waiting[slot];
        // The waiting report for the open slot is kept for a later call.
        if (!waiting || openSlot == slot) continue;
        FlightSlot& f = flights[slot];
        // A freed slot, a different flight in the slot, or a next point already moved on drops the
        // waiting report without a line.
        if (flights.IsHeld(slot) && f.Flightnum == waiting->callsign && f.WPT2 == waiting->point) {
            lines.push_back(Report(f, waiting->timeOver, parts));
        }
        // Each report is reset once it has been checked, so it is tried only once.
        waiting.reset();
    }
    parts.history.WriteAllAndSelect(lines);
    return !lines.empty();
}

}  // namespace skua
