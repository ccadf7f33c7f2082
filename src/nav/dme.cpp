/*
 * Implements the spherical-earth and speed arithmetic declared in dme.h: angle conversions,
 * guarded inverse trigonometry, great-circle distance and course, destination points and Mach/knot
 * conversion. Arc lengths pass through radians by NmToRad and RadToNm. Each step that can fail
 * returns an empty optional that its caller passes straight on, so one bad operand empties the
 * whole chain. GreatCircleDistanceNm and DestinationLatDeg/DestinationLonDeg build the prepared
 * SpherePoint and CourseStart and call DistanceNm and Destination, so one-off and repeated callers
 * share one arithmetic.
 */
#include "dme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/text.h"

namespace skua {

namespace {

constexpr double kArcMinutesPerPi = 10800;
constexpr double kDegreesPerPi = 180;
constexpr double kSeaLevelTemperatureValue = 518.7;
constexpr double kTemperatureLapsePerThousandFeet = 3.75;
constexpr double kKnotsPerRootTemperature = 29.06;
constexpr double kTropopauseThousandFeet = 36;
constexpr double kSpeedOfSoundAboveTropopause = 576.0;

// Used as the last step of several functions, so an overflowing product such as a huge Mach times
// the speed of sound gives no value instead of infinity.
std::optional<double> Finite(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// One nautical mile is one arc minute and pi radians are 10800 minutes, so 60 NM gives 60 x
// 3.14159 / 10800, about 0.01745 rad, one degree.
double NmToRad(double nm) { return nm * kPi / kArcMinutesPerPi; }
double RadToNm(double rad) { return rad * (kArcMinutesPerPi / kPi); }
double RadToDeg(double rad) { return rad * kDegreesPerPi / kPi; }

// Latitude reached, radians: the first half of every destination computation.
std::optional<double> ReachedLatitude(const CourseStart& s, double sinD, double cosD) {
    // Spherical law of cosines, sin(lat2) = sin(lat1) cos(d) + cos(lat1) sin(d) cos(course); a sum
    // rounded past 1 makes ArcSin give no value, and the destination fails with it.
    return ArcSin(s.sinLat * cosD + s.cosLat * sinD * s.cosCourse);
}

}  // namespace

double DegToRad(double deg) { return deg * (kPi / kDegreesPerPi); }

std::optional<double> ArcSin(double x) {
    // NaN is tested on its own because fabs(NaN) > 1 is false; the two ends are returned directly
    // because the division below would be by zero there.
    if (std::isnan(x) || std::fabs(x) > 1) return std::nullopt;
    if (std::fabs(x) == 1) return x > 0 ? kHalfPi : -kHalfPi;
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x) {
    // Same atan identity as ArcSin, shifted by pi/2; NaN fails every comparison, so it needs the
    // explicit test to reach kArcCosOutOfRange.
    if (std::isnan(x) || x < -1 || x > 1) return kArcCosOutOfRange;
    if (x == -1) return kPi;
    if (x == 1) return 0;
    return kHalfPi - std::atan(x / std::sqrt(1 - x * x));
}

std::optional<double> FloorMod(double a, double b) {
    if (b == 0) return std::nullopt;
    const double quotient = std::floor(a / b);
    // The negated test also rejects a NaN quotient. Example: a = 1e12, b = 2 pi gives a quotient
    // near 1.6e11, beyond int32_t, so no value.
    if (!(quotient >= std::numeric_limits<int32_t>::min() && quotient <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return Finite(a - quotient * b);
}

std::optional<double> SquareRoot(double x) {
    // The negated test also rejects NaN, and 0 gives no value rather than 0.
    if (!(x > 0)) return std::nullopt;
    return Finite(std::exp(std::log(x) / 2));
}

SpherePoint ToSpherePoint(const GeoPoint& p) {
    const double lat = DegToRad(p.latDeg);
    return {std::sin(lat), std::cos(lat), DegToRad(p.lonDeg)};
}

double DistanceNm(const SpherePoint& a, const SpherePoint& b) {
    const double c = a.sinLat * b.sinLat + a.cosLat * b.cosLat * std::cos(a.lonRad - b.lonRad);
    // A NaN or infinite coordinate yields a NaN cosine; it and any non-finite result come out as 0
    // NM.
    if (std::isnan(c)) return 0;
    const double nm = RadToNm(ArcCos(std::clamp(c, -1.0, 1.0)));
    return std::isfinite(nm) ? nm : 0;
}

double GreatCircleDistanceNm(const GeoPoint& from, const GeoPoint& to) {
    return DistanceNm(ToSpherePoint(from), ToSpherePoint(to));
}

std::optional<double> GreatCircleCourseDeg(const GeoPoint& from, const GeoPoint& to) {
    const double d = GreatCircleDistanceNm(from, to);
    // -1 is a value outside [0, 360], returned as a result rather than as a failure.
    if (d == 0) return -1.0;
    const double dr = NmToRad(d);
    const double phi1 = DegToRad(from.latDeg), phi2 = DegToRad(to.latDeg);
    // Longitudes negated to west positive, the convention CourseStart.westRad also uses.
    const double w1 = -DegToRad(from.lonDeg), w2 = -DegToRad(to.lonDeg);
    const double denominator = std::sin(dr) * std::cos(phi1);
    if (denominator == 0) return std::nullopt;
    const double cosCourse = (std::sin(phi2) - std::sin(phi1) * std::cos(dr)) / denominator;
    if (std::isnan(cosCourse)) return std::nullopt;
    // Rounding can put a course along a meridian a hair beyond +-1; limited, it stays
    // north or south instead of turning into the out-of-range value.
    const double q = ArcCos(std::clamp(cosCourse, -1.0, 1.0));
    // With west-positive longitudes, sin(w2 - w1) < 0 means the target lies east, giving q in [0,
    // 180]; otherwise 360 - q. Due north has sin 0, so 360 - q with q near 0.
    const double course = std::sin(w2 - w1) < 0 ? q : kTwoPi - q;
    return Finite(RadToDeg(course));
}

CourseStart ToCourseStart(const GeoPoint& from, double courseDeg) {
    const double lat = DegToRad(from.latDeg), course = DegToRad(courseDeg);
    return {std::sin(lat), std::cos(lat), std::sin(course), std::cos(course), -DegToRad(from.lonDeg)};
}

std::optional<GeoPoint> Destination(const CourseStart& s, double distanceNm) {
    const double d = NmToRad(distanceNm);
    const double sinD = std::sin(d), cosD = std::cos(d);
    const std::optional<double> lat = ReachedLatitude(s, sinD, cosD);
    if (!lat) return std::nullopt;
    const double cosLat = std::cos(*lat);
    // At a pole cos(lat) is 0, and the next step would divide by it.
    if (cosLat == 0) return std::nullopt;
    const std::optional<double> delta = ArcSin(s.sinCourse * sinD / cosLat);
    if (!delta) return std::nullopt;
    // Adding pi before the floor-mod and subtracting it after brings the longitude into [-pi, pi).
    // Example: westRad 3.0, delta -0.5: FloorMod(6.6416, 6.2832) = 0.3584, less pi = -2.7832 rad,
    // so lonDeg = 159.5 east.
    const std::optional<double> west = FloorMod(s.westRad - *delta + kPi, kTwoPi);
    if (!west) return std::nullopt;
    const double latDeg = RadToDeg(*lat), lonDeg = -RadToDeg(*west - kPi);
    if (!std::isfinite(latDeg) || !std::isfinite(lonDeg)) return std::nullopt;
    return GeoPoint{latDeg, lonDeg};
}

std::optional<double> DestinationLatDeg(const GeoPoint& from, double distanceNm, double courseDeg) {
    const double d = NmToRad(distanceNm);
    // The latitude needs no longitude step, so it can succeed where DestinationLonDeg fails at a
    // pole or beyond the arcsine range.
    const std::optional<double> lat = ReachedLatitude(ToCourseStart(from, courseDeg), std::sin(d), std::cos(d));
    if (!lat) return std::nullopt;
    return Finite(RadToDeg(*lat));
}

std::optional<double> DestinationLonDeg(const GeoPoint& from, double distanceNm, double courseDeg) {
    const std::optional<GeoPoint> p = Destination(ToCourseStart(from, courseDeg), distanceNm);
    if (!p) return std::nullopt;
    return p->lonDeg;
}

double SpeedOfSoundKnots(const std::string& FL) {
    // "350" reads as 350, then 35 thousand feet; text without a leading number gives whatever
    // LeadingNumber returns.
    const double thousandsOfFeet = LeadingNumber(FL) / 10;
    if (thousandsOfFeet >= kTropopauseThousandFeet) return kSpeedOfSoundAboveTropopause;
    // Below the tropopause the temperature value stays above 383, so the root exists.
    return kKnotsPerRootTemperature *
           SquareRoot(kSeaLevelTemperatureValue - kTemperatureLapsePerThousandFeet * thousandsOfFeet).value_or(0);
}

std::optional<double> AirspeedKnots(const std::string& FL, const std::string& Mach) {
    // "82" at FL350 gives 0.82 x 572.0, about 469.1 kt.
    return Finite(LeadingNumber(Mach) / 100 * SpeedOfSoundKnots(FL));
}

std::optional<int> KnotsToMach(const std::string& FL, double knots) {
    // Example: 480 kt at FL350: 29.06 x sqrt(518.7 - 131.25) = 572.0 kt; 480 / 572.0 x 100 = 83.9,
    // floored to 83.
    const double mach = std::floor(knots / SpeedOfSoundKnots(FL) * 100);
    if (!(mach >= std::numeric_limits<int>::min() && mach <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(mach);
}

}  // namespace skua
