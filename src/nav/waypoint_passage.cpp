/*
 * Times a flight's passage over its next point from two network positions, and estimates its
 * arrival there from the ground speed. Both measure positions as along-course and cross-course
 * offsets against a CourseLeg. MinuteOfDay and MinuteOf turn the resulting UTC seconds into clock
 * minutes.
 */
#include "waypoint_passage.h"

#include <algorithm>
#include <cmath>

#include "core/date_time.h"

namespace skua {

namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;

}  // namespace

std::optional<int64_t> TimeOverNextPoint(const GeoPoint& from, const GeoPoint& to, const NetworkFix& earlier,
                                         const NetworkFix& later) {
    const std::optional<CourseLeg> leg = CourseLeg::Between(from, to);
    if (!leg) return std::nullopt;
    return TimeOverNextPoint(*leg, earlier, later, leg->OffsetOf(later.position));
}

std::optional<int64_t> TimeOverNextPoint(const CourseLeg& leg, const NetworkFix& earlier, const NetworkFix& later,
                                         const CourseOffset& after) {
    const int64_t span = later.time - earlier.time;
    if (span <= 0 || span > kPassagePairSeconds) return std::nullopt;
    // The later position must be on or past the line through the point and near the course.
    if (after.pastNextNm < -kOnTheLineNm || std::abs(after.rightOfCourseNm) > kPassageOffCourseNm) return std::nullopt;
    const CourseOffset before = leg.OffsetOf(earlier.position);
    // An earlier position already on or past the line means the passage came before the pair.
    if (before.pastNextNm >= -kOnTheLineNm) return std::nullopt;
    // Share of the span spent before the line. Example: earlier 6 nm before, later 2 nm past gives
    // 6 / 8 = 0.75; a 40 s span then gives earlier.time + 30.
    const double share = std::clamp(-before.pastNextNm / (after.pastNextNm - before.pastNextNm), 0.0, 1.0);
    return earlier.time + static_cast<int64_t>(std::floor(share * static_cast<double>(span)));
}

std::optional<int64_t> ArrivalAtNextPoint(const GeoPoint& from, const GeoPoint& to, const NetworkFix& fix) {
    const std::optional<CourseOffset> offset = OffsetFromCourse(from, to, fix.position);
    if (!offset) return std::nullopt;
    return ArrivalAtNextPoint(*offset, fix);
}

std::optional<int64_t> ArrivalAtNextPoint(const CourseOffset& offset, const NetworkFix& fix) {
    if (fix.groundSpeedKt <= 0 || offset.pastNextNm > 0) return std::nullopt;
    // Example: 60 nm before the point at 480 kt is 0.125 h, or 450 s.
    const double seconds = -offset.pastNextNm / fix.groundSpeedKt * 3600;
    return fix.time + static_cast<int64_t>(std::llround(seconds));
}

int MinuteOfDay(int64_t utcSeconds) {
    // Adding a day before the second modulo keeps times before 1970 in range: -30 s gives 86370 s,
    // minute 1439.
    return static_cast<int>(((utcSeconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay / 60);
}

std::string MinuteOf(int64_t utcSeconds) {
    const int minute = MinuteOfDay(utcSeconds);
    // The date is fixed; only the hour and minute of the time are passed on.
    return FormatHHNN(DateTime{1970, 1, 1, minute / 60, minute % 60, 0});
}

}  // namespace skua
