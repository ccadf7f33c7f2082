#pragma once
// Spherical-earth and speed arithmetic. The earth is a sphere and one nautical mile is one
// minute of arc, so radians x 10800/pi are nautical miles. Positions are degrees, latitude
// north positive, longitude east positive; courses are degrees true; flight levels are
// hundreds of feet as typed ("350"); Mach numbers are hundredths without the point ("82").
//
// A function that can fail on its arithmetic (square root of a negative number, division
// by zero, an arcsine beyond +-1) returns no value, so the caller can leave its data as it
// was; no result is ever NaN or infinite.
#include <optional>
#include <string>

#include "core/geo_point.h"

namespace skua {

// The constants of the workstation's navigation arithmetic, as decimal numbers. The
// truncated pi, ArcCos's 3.1415 and the square root through exp(ln(x) / 2) are kept on
// purpose: they reproduce the arithmetic whose estimates controllers have always matched
// against, to the minute; exact ones would move some estimates by a minute.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.5707963267949;
// What ArcCos gives for an argument outside [-1, 1].
inline constexpr double kArcCosOutOfRange = 3.1415;

double DegToRad(double deg);
// Radians in [-pi/2, pi/2]; none when |x| > 1.
std::optional<double> ArcSin(double x);
// Radians in [0, pi]; 3.1415 for an argument outside [-1, 1] or not a number.
double ArcCos(double x);
// a - b * floor(a / b), in [0, b) for b > 0; none when b is 0 or the quotient does not fit
// a 32-bit integer.
std::optional<double> FloorMod(double a, double b);
// exp(ln(x) / 2); none for x <= 0.
std::optional<double> SquareRoot(double x);

// Great-circle distance in NM by the spherical law of cosines. The cosine sum is limited
// to [-1, 1] first, so two identical points are 0 NM apart even when rounding pushes it a
// hair above 1. Never fails: 0 when the arithmetic cannot be done.
double GreatCircleDistanceNm(const GeoPoint& from, const GeoPoint& to);
// Initial true course from point 1 to point 2, degrees in [0, 360]; -1 when the distance
// is exactly 0. Due north along a meridian comes out just below 360.
std::optional<double> GreatCircleCourseDeg(const GeoPoint& from, const GeoPoint& to);
// The point reached from `from` after `distanceNm` on initial course `courseDeg`.
// Holds while the longitude change stays below 90 degrees; none when the arcsine goes
// beyond +-1 or the point reached is a pole.
std::optional<double> DestinationLatDeg(const GeoPoint& from, double distanceNm, double courseDeg);
std::optional<double> DestinationLonDeg(const GeoPoint& from, double distanceNm, double courseDeg);

// Speed of sound in knots at a flight level: 29.06 x sqrt(518.7 - 3.75 x thousands of feet)
// below 36,000 ft, 576 from there up.
double SpeedOfSoundKnots(const std::string& FL);
// Mach / 100 x speed of sound: the one speed of a flight (no wind), in knots. None when the
// numbers are too large to hold.
std::optional<double> AirspeedKnots(const std::string& FL, const std::string& Mach);
// True airspeed to Mach in hundredths, the fraction cut off: 480 kt at FL350 gives 83.
// None when the result does not fit a whole number.
std::optional<int> KnotsToMach(const std::string& FL, double knots);

// Building blocks of the functions above for callers that repeat them many times with one
// operand fixed (the conflict probe flies each flight forward minute by minute). They do
// the same arithmetic in the same order, so the results are identical to the bit.

// A position with its trigonometry done once.
struct SpherePoint {
    double sinLat = 0, cosLat = 1, lonRad = 0;
};
SpherePoint ToSpherePoint(const GeoPoint& p);
// GreatCircleDistanceNm between two prepared positions.
double DistanceNm(const SpherePoint& a, const SpherePoint& b);

// A start position and initial course with their trigonometry done once.
struct CourseStart {
    double sinLat = 0, cosLat = 1, sinCourse = 0, cosCourse = 1;
    double westRad = 0;  // longitude, west positive
};
CourseStart ToCourseStart(const GeoPoint& from, double courseDeg);
// DestinationLatDeg and DestinationLonDeg together.
std::optional<GeoPoint> Destination(const CourseStart& start, double distanceNm);

}  // namespace skua
