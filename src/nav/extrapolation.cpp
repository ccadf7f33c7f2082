#include "extrapolation.h"

#include <cmath>

#include "core/text.h"
#include "core/zulu.h"
#include "dme.h"

namespace skua {

namespace {

// Hours and minutes of an "hhnn" time as hours, each pair of characters read as a number.
double ReportHours(const std::string& hhnn) { return LeadingNumber(Left(hhnn, 2)) + LeadingNumber(Right(hhnn, 2)) / 60; }

// The present position of a flight flying `course` from `from`; none when it cannot be
// worked out.
std::optional<GeoPoint> PresentPosition(const FlightSlot& f, const GeoPoint& from, double course, double nowHours) {
    const std::optional<double> speedKt = AirspeedKnots(f.FL, f.Mach);
    if (!speedKt) return std::nullopt;
    const double flownNm = (nowHours - ReportHours(f.WPT1Z)) * *speedKt;
    if (!std::isfinite(flownNm)) return std::nullopt;
    return Destination(ToCourseStart(from, course), flownNm);
}

}  // namespace

void ExtrapolatePositions(FlightStore& flights, WaypointResolver& resolver, Clock& clock) {
    const DateTime now = ZuluNow(clock);
    const double nowHours = now.hour + now.minute / 60.0;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        FlightSlot& f = flights[slot];
        if (f.Flightnum.empty() || f.WPT1.empty() || f.WPT2.empty()) continue;
        // Both fixes are looked up, so an unknown next fix is reported even when the
        // last one is unknown too.
        const std::optional<GeoPoint> from = resolver.ResolvePosition(f.WPT1);
        const std::optional<GeoPoint> to = resolver.ResolvePosition(f.WPT2);
        if (!from || !to) continue;
        const std::optional<double> course = GreatCircleCourseDeg(*from, *to);
        if (!course) continue;
        if (!f.Mach.empty() && !f.WPT1Z.empty() && !f.FL.empty()) {
            const std::optional<GeoPoint> position = PresentPosition(f, *from, *course, nowHours);
            if (!position) continue;
            f.PosLat = position->latDeg;
            f.PosLon = position->lonDeg;
        }
        f.Course = *course;
        f.EastWest = *course > 180 ? Direction::West : Direction::East;
    }
}

}  // namespace skua
