/*
 * Tests the geometry that decides when an aircraft passes its next route point. OffsetFromCourse
 * gives a position's distance past the next point and its distance right of the course.
 * TimeOverNextPoint takes two successive network fixes on either side of the line through the next
 * point and interpolates the crossing time. MinuteOf writes that time as an HHMM minute, and
 * ArrivalAtNextPoint projects the arrival from one fix and its ground speed. As the cases show,
 * FixAround places a fix by its NM along and across the course around kNextPoint, at a given time
 * and optional ground speed.
 */
#include "nav/waypoint_passage.h"

#include <gtest/gtest.h>

#include "../support/network_sky.h"
#include "nav/course_offset.h"

namespace skua {
namespace {

using test::ClockNow;
using test::FixAround;
using test::kLastPoint;
using test::kNextPoint;

TEST(CourseOffset, MeasuresAlongAndAcrossAnyCourse) {
    // A south-westerly course, not along a meridian or the equator.
    const GeoPoint from{52, -15}, to{48, -35};
    const double legNm = GreatCircleDistanceNm(from, to);
    // The course at the next point is the reverse of the course from the next point back to the
    // last, less 180 degrees. Measuring at the next point keeps the along and across axes square
    // to the leg where the offsets are read.
    const double courseAtNext = *GreatCircleCourseDeg(to, from) - 180;
    const CourseStart onward = ToCourseStart(to, courseAtNext);
    // Adding 90 degrees turns the course clockwise, so a point built along this bearing lies to
    // the right of the course.
    const CourseStart rightward = ToCourseStart(to, courseAtNext + 90);
    struct Case {
        const char* meaning;
        GeoPoint position;
        double pastNm, rightNm;
    } cases[] = {
        {"over the next point", to, 0, 0},
        {"over the last point", from, -legNm, 0},
        {"20 NM on past the next point", *Destination(onward, 20), 20, 0},
        {"10 NM right abeam the next point", *Destination(rightward, 10), 0, 10},
    };
    for (const Case& c : cases) {
        const std::optional<CourseOffset> offset = OffsetFromCourse(from, to, c.position);
        ASSERT_TRUE(offset) << c.meaning;
        EXPECT_NEAR(offset->pastNextNm, c.pastNm, 0.01) << c.meaning;
        EXPECT_NEAR(offset->rightOfCourseNm, c.rightNm, 0.01) << c.meaning;
    }
    // A leg from a point to itself has no course, so no offset is returned.
    EXPECT_FALSE(OffsetFromCourse(from, from, to)) << "no course between one point and itself";
}

// A crossing needs the earlier fix strictly before the line and the later fix on or past it. The
// later fix must lie within 29 NM of the course on either side (31 fails); the earlier fix's
// offset is ignored. The fixes must be more than zero and at most two minutes apart. The time is
// interpolated by along-track distance: fixes at -5 and 15 NM over 100 seconds put the line a
// quarter of the way, at t + 25.
TEST(WaypointPassage, APairOfPositionsOnEitherSideOfTheLineGivesTheTimeOverThePoint) {
    const int64_t t = ClockNow();
    struct Case {
        const char* meaning;
        NetworkFix earlier, later;
        std::optional<int64_t> timeOver;
    } cases[] = {
        {"both before the line", FixAround(-20, 0, t), FixAround(-5, 0, t + 60), std::nullopt},
        {"later one on the line", FixAround(-10, 0, t), FixAround(0, 0, t + 60), t + 60},
        {"later one past the line, halfway", FixAround(-10, 0, t), FixAround(10, 0, t + 60), t + 30},
        {"earlier one on the line: passed already", FixAround(0, 0, t), FixAround(8, 0, t + 60), std::nullopt},
        {"first seen past the point", FixAround(5, 0, t), FixAround(13, 0, t + 60), std::nullopt},
        {"flying back over the line", FixAround(8, 0, t), FixAround(-8, 0, t + 60), std::nullopt},
        {"29 NM right of the course", FixAround(-4, 29, t), FixAround(4, 29, t + 60), t + 30},
        {"31 NM right of the course", FixAround(-4, 31, t), FixAround(4, 31, t + 60), std::nullopt},
        {"29 NM left of the course", FixAround(-4, -29, t), FixAround(4, -29, t + 60), t + 30},
        {"31 NM left of the course", FixAround(-4, -31, t), FixAround(4, -31, t + 60), std::nullopt},
        {"only the later one counts off course", FixAround(-4, 40, t), FixAround(4, 20, t + 60), t + 30},
        {"2 minutes apart", FixAround(-8, 0, t), FixAround(8, 0, t + 120), t + 60},
        {"3 minutes apart", FixAround(-12, 0, t), FixAround(12, 0, t + 180), std::nullopt},
        {"the same time twice", FixAround(-8, 0, t), FixAround(8, 0, t), std::nullopt},
        {"interpolated by distance: a quarter", FixAround(-5, 0, t), FixAround(15, 0, t + 100), t + 25},
        {"interpolated by distance: three quarters", FixAround(-15, 0, t), FixAround(5, 0, t + 100), t + 75},
    };
    for (const Case& c : cases) {
        const std::optional<int64_t> over = TimeOverNextPoint(kLastPoint, kNextPoint, c.earlier, c.later);
        ASSERT_EQ(over.has_value(), c.timeOver.has_value()) << c.meaning;
        if (over) {
            // Compared within one second, so the table can state the ideal crossing times.
            EXPECT_NEAR(static_cast<double>(*over), static_cast<double>(*c.timeOver), 1.0) << c.meaning;
        }
    }
}

// MinuteOf drops the seconds rather than rounding, and wraps at a whole day, so 24 hours after
// midnight reads 0000 again.
TEST(WaypointPassage, TheTimeOverIsTheMinuteItFellIn) {
    const int64_t midnight = UnixSeconds(DateTime{2026, 12, 4, 0, 0, 0});
    struct Case {
        int64_t seconds;
        const char* hhnn;
    } cases[] = {
        {midnight, "0000"},
        {midnight + 14 * 3600 + 15 * 60 + 59, "1415"},
        {midnight + 14 * 3600 + 16 * 60, "1416"},
        {midnight + 24 * 3600 - 1, "2359"},
        {midnight + 24 * 3600, "0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(MinuteOf(c.seconds), c.hhnn) << c.seconds - midnight;
    // A crossing at 14:15:55 is written 1415, not rounded to the next minute.
    const int64_t t = UnixSeconds(DateTime{2026, 12, 4, 14, 15, 10});
    EXPECT_EQ(MinuteOf(*TimeOverNextPoint(kLastPoint, kNextPoint, FixAround(-9, 0, t), FixAround(11, 0, t + 100))),
              "1415");
    // Halfway through 120 seconds puts this crossing at 14:16:10, inside minute 1416.
    EXPECT_EQ(MinuteOf(*TimeOverNextPoint(kLastPoint, kNextPoint, FixAround(-10, 0, t), FixAround(10, 0, t + 120))),
              "1416");
}

// 100 NM at 400 knots takes a quarter hour, 900 seconds. Only the along-track distance counts, so
// a fix 20 NM abeam gives the same time. No arrival is given for a zero ground speed or a fix
// already past the point.
TEST(WaypointPassage, ArrivalAtTheNextPointFlowsAtTheGroundSpeed) {
    const int64_t t = ClockNow();
    EXPECT_EQ(ArrivalAtNextPoint(kLastPoint, kNextPoint, FixAround(-100, 0, t, 400)), t + 900);
    EXPECT_EQ(ArrivalAtNextPoint(kLastPoint, kNextPoint, FixAround(-100, 20, t, 400)), t + 900) << "abeam counts";
    EXPECT_FALSE(ArrivalAtNextPoint(kLastPoint, kNextPoint, FixAround(-100, 0, t, 0))) << "no ground speed";
    EXPECT_FALSE(ArrivalAtNextPoint(kLastPoint, kNextPoint, FixAround(3, 0, t, 400))) << "past the point";
}

}  // namespace
}  // namespace skua
