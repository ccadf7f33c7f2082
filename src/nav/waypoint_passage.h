#pragma once
// A flight seen passing its next point by the network's positions, and its estimate for the
// next point from its real ground speed.
#include <cstdint>
#include <optional>
#include <string>

#include "core/geo_point.h"
#include "core/network_traffic.h"
#include "course_offset.h"

namespace skua {

// Two positions further apart in time than this tell nothing of where the flight went between.
inline constexpr int64_t kPassagePairSeconds = 120;
// A position this close to the line through the next point lies on it: the arithmetic of
// a position given right over the point must not put it a hair before.
inline constexpr double kOnTheLineNm = 0.01;
// A flight further off its course than this when seen past the point did not fly over it.
inline constexpr double kPassageOffCourseNm = 30;

// The time (UTC seconds since 1970) at which a flight on the course `from` -> `to` passed
// `to`: when `earlier` lies before the line through `to` square to the course and `later`
// on it or past it, at most kPassagePairSeconds later and at most kPassageOffCourseNm off the
// course; interpolated between the two by the distance along the course. None otherwise:
// a flight seen only past the point has no known time over it.
std::optional<int64_t> TimeOverNextPoint(const GeoPoint& from, const GeoPoint& to, const NetworkFix& earlier,
                                         const NetworkFix& later);
// The same on a course already worked out, with `later` already measured against it
// (`laterOffset`): the earlier position is measured only when the later one is on or past
// the line.
std::optional<int64_t> TimeOverNextPoint(const CourseLeg& leg, const NetworkFix& earlier, const NetworkFix& later,
                                         const CourseOffset& laterOffset);

// The time (UTC seconds since 1970) at which a flight at `fix` reaches `to` along the course
// from `from`, at the fix's ground speed. None when it has no ground speed or is past `to`.
std::optional<int64_t> ArrivalAtNextPoint(const GeoPoint& from, const GeoPoint& to, const NetworkFix& fix);
// The same for a fix already measured against the course (`offset`).
std::optional<int64_t> ArrivalAtNextPoint(const CourseOffset& offset, const NetworkFix& fix);

// The minute of the UTC day (0 to 1439) a time (UTC seconds since 1970) falls in.
int MinuteOfDay(int64_t utcSeconds);
// "hhnn" of the minute a time (UTC seconds since 1970) falls in, as the clock shows it.
std::string MinuteOf(int64_t utcSeconds);

}  // namespace skua
