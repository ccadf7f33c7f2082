/*
 * Checks the spherical navigation arithmetic, in nautical miles and degrees: great-circle
 * distance, course and destination, plus the helpers beneath them. Failures come back as an empty
 * optional rather than NaN. Distances never fail, and arguments rounded past ±1 are held in range.
 * The speed helpers link flight level, Mach in hundredths and knots, and the prepared CourseStart
 * and sphere-point forms must give bit-for-bit the same results as the one-call functions.
 */
#include "nav/dme.h"

#include <cmath>

#include <gtest/gtest.h>

namespace skua {
namespace {

// One pair of points with the value expected from them and the allowed error. Each case is checked
// in both directions where the function is symmetric.
struct PairCase {
    const char* meaning;
    double lat1, lon1, lat2, lon2;
    double expected, tolerance;
};

TEST(GreatCircle, Distances) {
    const PairCase cases[] = {
        {"ten degrees of longitude at 50N", 50, -20, 50, -30, 385.39, 0.01},
        {"one degree of latitude", 50, -20, 51, -20, 60.0, 1e-9},
        {"identical points", 50, -20, 50, -20, 0, 0},
        // Rounding puts this cosine sum a hair above 1; unlimited it gave 10,799.68 NM.
        {"identical points with rounding above 1", 41.361, -43.9578, 41.361, -43.9578, 0, 0},
        {"antipodes", 0, 0, 0, 180, 10800, 1e-6},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_NEAR(GreatCircleDistanceNm({c.lat1, c.lon1}, {c.lat2, c.lon2}), c.expected, c.tolerance);
        EXPECT_NEAR(GreatCircleDistanceNm({c.lat2, c.lon2}, {c.lat1, c.lon1}), c.expected, c.tolerance);
    }
}

// NaN and infinite inputs give a distance of 0 rather than NaN, so callers need no failure check.
TEST(GreatCircle, DistanceNeverFails) {
    EXPECT_EQ(GreatCircleDistanceNm({NAN, 0}, {0, 0}), 0);
    EXPECT_EQ(GreatCircleDistanceNm({INFINITY, 0}, {0, 0}), 0);
}

TEST(GreatCircle, Courses) {
    const PairCase cases[] = {
        {"westbound starts north of west", 50, -20, 50, -30, 273.8, 0.05},
        {"eastbound starts north of east", 50, -30, 50, -20, 86.2, 0.05},
        {"due north stays just below 360", 50, -20, 51, -20, 359.99998, 1e-4},
        {"due south", 51, -20, 50, -20, 180.00002, 1e-4},
        // The course cosine comes out a hair above 1 here; unlimited it pointed south (180.005).
        {"due north with rounding beyond 1", 32, -70, 34, -70, 360, 1e-4},
        {"coincident fixes", 50, -20, 50, -20, -1, 0},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        const std::optional<double> course = GreatCircleCourseDeg({c.lat1, c.lon1}, {c.lat2, c.lon2});
        ASSERT_TRUE(course);
        EXPECT_NEAR(*course, c.expected, c.tolerance);
    }
}

TEST(GreatCircle, DestinationAndItsRoundTrip) {
    EXPECT_NEAR(*DestinationLatDeg({50, -20}, 60, 360), 51.0, 1e-9);
    // 60 NM east at 50N is 60 / (60 × cos 50°) ≈ 1.56° of longitude, so about -18.44.
    EXPECT_NEAR(*DestinationLonDeg({50, -20}, 60, 90), -18.44, 0.005);
    // Flying the course for the distance arrives at the second point.
    const double course = *GreatCircleCourseDeg({50, -20}, {55, -40});
    const double distance = GreatCircleDistanceNm({50, -20}, {55, -40});
    EXPECT_NEAR(*DestinationLatDeg({50, -20}, distance, course), 55, 1e-9);
    EXPECT_NEAR(*DestinationLonDeg({50, -20}, distance, course), -40, 1e-9);
    // Negative distance flies backwards.
    EXPECT_NEAR(*DestinationLatDeg({50, -20}, -60, 0), 49, 1e-9);
}

TEST(GreatCircle, DestinationFailsInsteadOfGivingNaN) {
    EXPECT_FALSE(DestinationLatDeg({NAN, -20}, 60, 0));
    EXPECT_FALSE(DestinationLonDeg({50, -20}, INFINITY, 90));
    // A longitude of 1e300 cannot be reduced to a turn, so the result is empty instead of a
    // meaningless angle.
    EXPECT_FALSE(DestinationLonDeg({50, 1e300}, 60, 90));  // longitude beyond any whole turn count
}

TEST(Arithmetic, BuildingBlocks) {
    EXPECT_EQ(ArcCos(1.0000001), 3.1415);
    EXPECT_EQ(ArcCos(-1), kPi);
    EXPECT_EQ(ArcCos(1), 0);
    EXPECT_EQ(ArcCos(NAN), 3.1415);
    EXPECT_NEAR(ArcCos(0.5), kPi / 3, 1e-12);
    EXPECT_EQ(ArcSin(1), kHalfPi);
    EXPECT_EQ(ArcSin(-1), -kHalfPi);
    EXPECT_NEAR(*ArcSin(0.5), kPi / 6, 1e-12);
    EXPECT_FALSE(ArcSin(1.0000001));
    EXPECT_FALSE(ArcSin(NAN));
    // A floor modulo: -1 mod 2π is 2π - 1, never negative. A zero divisor or a dividend too large
    // to reduce fails.
    EXPECT_NEAR(*FloorMod(-1, kTwoPi), kTwoPi - 1, 1e-12);
    EXPECT_EQ(*FloorMod(7, 3), 1);
    EXPECT_FALSE(FloorMod(1, 0));
    EXPECT_FALSE(FloorMod(1e300, 1));
    EXPECT_NEAR(*SquareRoot(387.45), 19.6837, 1e-4);
    EXPECT_FALSE(SquareRoot(0));
    EXPECT_FALSE(SquareRoot(-1));
}

TEST(Speed, SpeedOfSoundAirspeedAndMach) {
    // The speed of sound is 576 kt from FL360 up, the same at FL450. An empty level gives the
    // 661.8 kt value.
    EXPECT_NEAR(SpeedOfSoundKnots("350"), 572.0, 0.05);
    EXPECT_EQ(SpeedOfSoundKnots("360"), 576);
    EXPECT_EQ(SpeedOfSoundKnots("450"), 576);
    EXPECT_NEAR(SpeedOfSoundKnots(""), 661.8, 0.05);
    // Mach is in hundredths: 0.82 × 572 ≈ 469 kt. A speed given as "T480" yields 0 kt.
    EXPECT_NEAR(*AirspeedKnots("350", "82"), 469.0, 0.05);
    EXPECT_NEAR(*AirspeedKnots("370", "82"), 472.32, 1e-9);
    EXPECT_EQ(*AirspeedKnots("350", "T480"), 0);
    EXPECT_FALSE(AirspeedKnots("370", "1e308"));
    // 480 / 572 ≈ 0.839, so 83: the hundredths are truncated, not rounded.
    EXPECT_EQ(KnotsToMach("350", 480), 83);
    EXPECT_EQ(KnotsToMach("370", 576), 100);
    EXPECT_FALSE(KnotsToMach("350", 1e300));
}

// EXPECT_EQ on doubles demands identical bits. Precomputing the course start and sphere points
// must not change any result, negative distances included.
TEST(Speed, PreparedFormsGiveTheSameBits) {
    const CourseStart start = ToCourseStart({47.25, -33.5}, 281.7);
    for (double d : {0.0, 7.8, 469.0, 938.0, -120.0}) {
        const std::optional<GeoPoint> p = Destination(start, d);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->latDeg, *DestinationLatDeg({47.25, -33.5}, d, 281.7));
        EXPECT_EQ(p->lonDeg, *DestinationLonDeg({47.25, -33.5}, d, 281.7));
        EXPECT_EQ(DistanceNm(ToSpherePoint(*p), ToSpherePoint({50, -20})),
                  GreatCircleDistanceNm(*p, {50, -20}));
    }
}

}  // namespace
}  // namespace skua
