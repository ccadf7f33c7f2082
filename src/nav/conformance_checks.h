#pragma once
// Where a flight is against where it was cleared, one network position at a time: off its
// cleared level, off the great circle of its cleared leg, or coming to the oceanic area
// without a clearance. The alert lines that say so are built here too.
#include <cstdint>
#include <optional>
#include <string>

#include "core/network_traffic.h"
#include "course_offset.h"
#include "oceanic_area.h"

namespace skua {

// A flight past its next point is still checked against its leg this far on: its report
// over the point may come a position or two late.
inline constexpr double kRouteBeyondNextNm = 30;

// The cleared level of a flight, its `FL` as a positive whole number of hundreds of feet
// ("350"); none for an empty or unusable level ("T480", "0").
std::optional<int> ClearedLevel(const std::string& FL);

// More than `toleranceFeet` between the altitude the network reports (taken as it is: what
// the pilot's program says, with no pressure correction) and the cleared level.
bool IsOffLevel(int altitudeFt, int clearedLevel, int toleranceFeet);

// A position on the leg for the route check: along the course between the last point and up
// to kRouteBeyondNextNm beyond the next. `legNm` is the leg's length.
bool IsAlongLeg(const CourseOffset& offset, double legNm);

// More than `toleranceNm` off the course, either side.
bool IsOffRoute(const CourseOffset& offset, int toleranceNm);

// When a pilot nobody holds reaches the first crossing of its filed route into the area at
// its ground speed (UTC seconds since 1970): while it is still outside the area and gets
// there within `minutes` of its position's time, along the great circle. None otherwise
// (no crossing, no ground speed, inside the area, further out).
std::optional<int64_t> CrossingWithin(const NetworkFix& fix, const GeoPoint& crossing, const OceanicArea& area,
                                      int minutes);

// "hhnn LVL/ <callsign> F<level seen> CLEARED F<FL>": the level seen is the altitude in
// hundreds of feet, rounded, three digits.
std::string LevelLine(const std::string& hhnn, const std::string& callsign, int altitudeFt, const std::string& FL);

// "hhnn RTE/ <callsign> <n>NM LEFT|RIGHT OF <WPT1>-<WPT2>", left and right as seen in the
// direction of flight, n rounded.
std::string RouteLine(const std::string& hhnn, const std::string& callsign, double rightOfCourseNm,
                      const std::string& WPT1, const std::string& WPT2);

// "hhnn NCL/ <callsign> <entry point> <estimate hhnn> NO CLEARANCE".
std::string NoClearanceLine(const std::string& hhnn, const std::string& callsign, const std::string& entryPoint,
                            const std::string& estimate);

}  // namespace skua
