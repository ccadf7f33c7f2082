/*
 * Fills the flight form with a random practice flight and estimates its time at the second
 * waypoint. A fix written as four digits becomes a position directly; any other name goes to the
 * resolver. The estimate divides the great-circle distance by the speed derived from the Mach
 * number, and adds the result to the zulu time of the first waypoint.
 */
#include "practice_traffic.h"

#include <cmath>
#include <optional>

#include "core/text.h"
#include "core/zulu.h"
#include "nav/dme.h"
#include "ops/clearance_entry.h"
#include "practice_flight.h"

namespace skua {

namespace {

// Mach "80" gives 80 × 576 / 100 = 460.8 knots.
constexpr double kKnotsPerMach = 576.0;

std::optional<GeoPoint> FixPosition(WaypointResolver& resolver, const std::string& fix) {
    // "5920" gives latitude 59, longitude -20; west is negative.
    if (IsNumeric(fix)) return GeoPoint{LeadingNumber(Left(fix, 2)), -LeadingNumber(Right(fix, 2))};
    return resolver.ResolvePosition(fix);
}

}  // namespace

std::string PracticeEstimate(WaypointResolver& resolver, const DateTime& zulu, const std::string& WPT1,
                             const std::string& WPT2, const std::string& Mach) {
    const std::optional<GeoPoint> from = FixPosition(resolver, WPT1);
    // The second fix is looked up only when the first one resolved.
    const std::optional<GeoPoint> to = from ? FixPosition(resolver, WPT2) : std::nullopt;
    const double speedKt = LeadingNumber(Mach) * kKnotsPerMach / 100;
    // An unknown fix or a speed of zero or less leaves the estimate empty.
    if (!to || speedKt <= 0) return {};
    const double distanceNm = GreatCircleDistanceNm(*from, *to);
    // Example: 300 nm at 460.8 knots takes 39.06 minutes, so the estimate is the zulu time plus 39
    // minutes.
    return FormatHHNN(zulu.AddMinutes(std::lround(distanceNm * 60 / speedKt)));
}

void Command4_Click(StationContext& ctx, WaypointResolver& resolver) {
    // With every slot taken "NEW" only tells the controller so: there is no form to fill.
    const bool room = ctx.flights.FirstFreeSlot().has_value();
    cmdNew_Click(ctx);
    if (!room) return;
    ScreenModel& s = ctx.screen;
    const PracticeFlight f = DrawPracticeFlight(ctx.ports.random);
    s.txtFlightnum.text = f.Flightnum;
    s.txtFplan.text = f.Fplan;
    s.txtTrack.text = f.Track;
    s.opt1East.value = f.east ? 1 : 0;
    s.opt1West.value = f.east ? 0 : 1;
    s.txtWPT1.text = f.WPT1;
    s.txtWPT2.text = f.WPT2;
    s.txtWPT3.text = f.WPT3;
    s.txtMach.text = f.Mach;
    s.txtFL.text = f.FL;

    const DateTime now = ZuluNow(ctx.ports.clock);
    s.txtWPT1Z.text = FormatHHNN(now);
    s.txtWPT2Z.text = PracticeEstimate(resolver, now, f.WPT1, f.WPT2, f.Mach);
    s.picPlot.visible = false;
}

}  // namespace skua
