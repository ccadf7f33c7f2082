#pragma once
// Where a position lies against a flight's cleared course: the great circle from its last
// point to its next. Positions in degrees, latitude north positive, longitude east positive.
#include <optional>

#include "core/geo_point.h"

namespace skua {

struct CourseOffset {
    // Along the course, measured from the next point: negative before it, positive past the
    // line through it square to the course.
    double pastNextNm = 0;
    // Off the course: positive right of it, negative left, as seen in the direction of
    // flight.
    double rightOfCourseNm = 0;
};

// None when the two points coincide (no course).
std::optional<CourseOffset> OffsetFromCourse(const GeoPoint& from, const GeoPoint& to, const GeoPoint& position);

}  // namespace skua
