#pragma once
// Where a position lies against a flight's cleared course: the great circle from its last
// point to its next. Positions in degrees, latitude north positive, longitude east positive.
#include <optional>

#include "core/geo_point.h"
#include "sphere_vector.h"

namespace skua {

struct CourseOffset {
    // Along the course, measured from the next point: negative before it, positive past the
    // line through it square to the course.
    double pastNextNm = 0;
    // Off the course: positive right of it, negative left, as seen in the direction of
    // flight.
    double rightOfCourseNm = 0;
};

// A course with its geometry worked out once, so that each position measured against it
// costs one vector and two angles.
class CourseLeg {
public:
    // None when the two points coincide (no course).
    static std::optional<CourseLeg> Between(const GeoPoint& from, const GeoPoint& to);
    CourseOffset OffsetOf(const GeoPoint& position) const;
    double LengthNm() const { return m_legRad * kNmPerRadian; }

private:
    Vec3 m_from;
    Vec3 m_left;   // the pole of the course, on its left
    Vec3 m_ahead;  // the course's direction at `from`
    double m_legRad = 0;
};

// One position against the course `from` -> `to`. None when the two points coincide.
std::optional<CourseOffset> OffsetFromCourse(const GeoPoint& from, const GeoPoint& to, const GeoPoint& position);

}  // namespace skua
