#include "waypoint_passage.h"

#include <algorithm>
#include <cmath>

#include "core/date_time.h"
#include "course_offset.h"

namespace skua {

namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;

}  // namespace

std::optional<int64_t> TimeOverNextPoint(const GeoPoint& from, const GeoPoint& to, const NetworkFix& earlier,
                                         const NetworkFix& later) {
    const int64_t span = later.time - earlier.time;
    if (span <= 0 || span > kPassagePairSeconds) return std::nullopt;
    const std::optional<CourseOffset> before = OffsetFromCourse(from, to, earlier.position);
    const std::optional<CourseOffset> after = OffsetFromCourse(from, to, later.position);
    if (!before || !after) return std::nullopt;
    if (!(before->pastNextNm < -kOnTheLineNm && after->pastNextNm >= -kOnTheLineNm)) return std::nullopt;
    if (std::abs(after->rightOfCourseNm) > kPassageOffCourseNm) return std::nullopt;
    const double share = std::clamp(-before->pastNextNm / (after->pastNextNm - before->pastNextNm), 0.0, 1.0);
    return earlier.time + static_cast<int64_t>(std::floor(share * static_cast<double>(span)));
}

std::optional<int64_t> ArrivalAtNextPoint(const GeoPoint& from, const GeoPoint& to, const NetworkFix& fix) {
    if (fix.groundSpeedKt <= 0) return std::nullopt;
    const std::optional<CourseOffset> offset = OffsetFromCourse(from, to, fix.position);
    if (!offset || offset->pastNextNm > 0) return std::nullopt;
    const double seconds = -offset->pastNextNm / fix.groundSpeedKt * 3600;
    return fix.time + static_cast<int64_t>(std::llround(seconds));
}

std::string MinuteOf(int64_t utcSeconds) {
    const int64_t ofDay = ((utcSeconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    return FormatHHNN(DateTime{1970, 1, 1, static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60), 0});
}

}  // namespace skua
