/*
 * Builds the range and bearing line from its two ends. Each end, a chart point or a flight slot,
 * is resolved to a position and projected onto the plot. The line is labelled with the course, the
 * distance and, when it starts at a flight, the minutes at that flight's airspeed.
 */
#include "range_bearing.h"

#include <cmath>
#include <cstdio>

#include "nav/dme.h"

namespace skua {

namespace {

bool EndGone(const RangeEnd& end, const FlightStore& flights) {
    // A fixed point of the chart never goes.
    if (end.slot < 0) return false;
    const FlightSlot& f = flights[end.slot];
    return !flights.IsHeld(end.slot) || f.PosLat == kNoValue || f.PosLon == kNoValue;
}

}  // namespace

std::string RangeBearingText(const GeoPoint& from, const GeoPoint& to, std::optional<double> speedKt) {
    const std::optional<double> courseDeg = GreatCircleCourseDeg(from, to);
    if (!courseDeg || *courseDeg < 0) return "";
    const double distanceNm = GreatCircleDistanceNm(from, to);
    long course = std::lround(*courseDeg);
    // A course that rounds to 0 is written 360: 0.4 becomes 360, and 359.6 already rounds to 360.
    if (course == 0) course = 360;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%03ld\xC2\xB0 %ldNM", course, std::lround(distanceNm));
    // Minutes are distance / speed * 60: 123 NM at 480 kt gives 15.375, written as 15MIN. A
    // missing or non-positive speed leaves the minutes off.
    if (speedKt && *speedKt > 0)
        n += std::snprintf(text + n, sizeof text - n, " %ldMIN", std::lround(distanceNm / *speedKt * 60));
    return std::string(text, n);
}

GeoPoint PositionOf(const RangeEnd& end, const FlightStore& flights) {
    // For a flight end the stored point is ignored; the flight's present position is used.
    if (end.slot < 0) return end.point;
    return {flights[end.slot].PosLat, flights[end.slot].PosLon};
}

std::optional<RangeLine> DrawRangeBearing(const RangeBearing& measure, const FlightStore& flights,
                                          const PlotProjection& projection) {
    if (!measure.shown || EndGone(measure.from, flights) || EndGone(measure.to, flights)) return std::nullopt;
    const GeoPoint from = PositionOf(measure.from, flights), to = PositionOf(measure.to, flights);
    std::optional<double> speedKt;
    // Only a flight at the start gives a speed, so a line from a fixed point shows no minutes.
    if (measure.from.slot >= 0) {
        const FlightSlot& f = flights[measure.from.slot];
        speedKt = AirspeedKnots(f.FL, f.Mach);
    }
    return RangeLine{projection.Project(from), projection.Project(to), RangeBearingText(from, to, speedKt)};
}

}  // namespace skua
