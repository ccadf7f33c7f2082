#pragma once
// Network positions around a flight's next point, for the tests of the rules that read
// them: the flight flies due north along 30W from 50N ("5030") to 55N ("5530"), 300 NM, so
// a position is placed by its distance past the next point and off the course exactly.
#include <cstdint>
#include <string>

#include "core/network_traffic.h"
#include "nav/dme.h"

namespace skua::test {

inline const GeoPoint kLastPoint{50, -30};  // "5030"
inline const GeoPoint kNextPoint{55, -30};  // "5530"

// 14:15:00 UTC on the fake clock's day, seconds since 1970.
inline int64_t ClockNow() { return UnixSeconds(DateTime{2026, 12, 4, 14, 15, 0}); }

// A position `pastNm` beyond the next point along the course (negative before it) and
// `rightNm` right of the course (negative left), at `time`.
inline NetworkFix FixAround(double pastNm, double rightNm, int64_t time, int groundSpeedKt = 480) {
    GeoPoint foot = kNextPoint;
    if (pastNm != 0) {
        const CourseStart along = ToCourseStart(kNextPoint, pastNm > 0 ? 0 : 180);
        foot = *Destination(along, pastNm > 0 ? pastNm : -pastNm);
    }
    GeoPoint at = foot;
    if (rightNm != 0) at = *Destination(ToCourseStart(foot, rightNm > 0 ? 90 : 270), rightNm > 0 ? rightNm : -rightNm);
    return {at, 35000, groundSpeedKt, 0, time};
}

// The reply line of one pilot at a fix.
inline NetworkPosition PositionOf(const std::string& callsign, const NetworkFix& fix, const std::string& holder = "") {
    NetworkPosition p;
    p.callsign = callsign;
    p.latDeg = fix.position.latDeg;
    p.lonDeg = fix.position.lonDeg;
    p.altitudeFt = fix.altitudeFt;
    p.groundSpeedKt = fix.groundSpeedKt;
    p.headingDeg = fix.headingDeg;
    p.positionTime = fix.time;
    p.holder = holder;
    return p;
}

}  // namespace skua::test
