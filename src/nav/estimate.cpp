#include "estimate.h"

#include <cmath>

#include "core/text.h"
#include "core/zulu.h"
#include "dme.h"

namespace skua {

namespace {

constexpr double kMinutesPerDay = 1440;

// Nearest whole number, an exact half to the even neighbour.
double RoundHalfEven(double x) { return std::nearbyint(x); }

}  // namespace

std::string EstimateZulu(WaypointResolver& resolver, Clock& clock, const std::string& fromName,
                         const std::string& fromTime, const std::string& toName, const std::string& FL,
                         const std::string& Mach) {
    if (fromTime.empty() || fromName.empty() || toName.empty() || FL.empty() || Mach.empty()) return {};
    const std::optional<GeoPoint> from = resolver.ResolvePosition(fromName);
    if (!from) return {};
    const std::optional<GeoPoint> to = resolver.ResolvePosition(toName);
    if (!to) return {};

    const double distanceNm = GreatCircleDistanceNm(*from, *to);
    const std::optional<double> speedKt = AirspeedKnots(FL, Mach);
    // A speed of 0 (a Mach such as "T480" left unconverted) would make the travel time a
    // division by zero; a negative one would put the estimate before the last report.
    if (!speedKt || !(*speedKt > 0)) return {};
    const double travelMinutes = distanceNm * 60 / *speedKt;
    if (!std::isfinite(travelMinutes)) return {};

    // Whole days do not change the time of day; dropping them keeps the sum in range
    // however slow the flight.
    const double hours = RoundHalfEven(LeadingNumber(Left(fromTime, 2)));
    const double minutes = RoundHalfEven(LeadingNumber(Right(fromTime, 2)));
    const double travel = std::fmod(RoundHalfEven(travelMinutes), kMinutesPerDay);
    const DateTime midnight = ZuluNow(clock).DateOnly();
    const auto total = static_cast<int64_t>(hours * 60 + minutes + travel);
    return FormatHHNN(midnight.AddMinutes(total));
}

}  // namespace skua
