/*
 * Stateless tests and line builders for the conformance checks, each on one position or one alert.
 */
#include "conformance_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/text.h"
#include "dme.h"

namespace skua {

std::optional<int> ClearedLevel(const std::string& FL) {
    // Trimmed, so spaces around the level do not make it unusable.
    const std::string level = Trim(FL);
    // Three or four digits at most: nothing flies above FL 9999, and a longer run of
    // digits must not overflow.
    if (!IsAllDigits(level) || level.size() > 4) return std::nullopt;
    int value = 0;
    std::from_chars(level.data(), level.data() + level.size(), value);
    // All zeros ("000") gives 0, which is refused.
    if (value <= 0) return std::nullopt;
    return value;
}

bool IsOffLevel(int altitudeFt, int clearedLevel, int toleranceFeet) {
    // The cleared level is in hundreds of feet. Example: 350 with a 300 ft tolerance accepts 34700
    // to 35300.
    return std::abs(altitudeFt - clearedLevel * 100) > toleranceFeet;
}

bool IsAlongLeg(const CourseOffset& offset, double legNm) {
    // Example: on a 400 NM leg, -400 is the last point, 0 the next point, and +30 the furthest
    // still counted.
    return offset.pastNextNm >= -legNm && offset.pastNextNm <= kRouteBeyondNextNm;
}

bool IsOffRoute(const CourseOffset& offset, int toleranceNm) { return std::abs(offset.rightOfCourseNm) > toleranceNm; }

std::optional<int64_t> CrossingWithin(const NetworkFix& fix, const GeoPoint& crossing, const OceanicArea& area,
                                      int minutes) {
    if (fix.groundSpeedKt <= 0) return std::nullopt;
    // Example: 240 NM at 480 kt is 1800 s, which is within a 30-minute limit.
    const double seconds = GreatCircleDistanceNm(fix.position, crossing) / fix.groundSpeedKt * 3600;
    if (seconds > minutes * 60.0) return std::nullopt;
    // The area's test is the dearer one: asked only of the few flights close to it.
    if (area.Contains(fix.position)) return std::nullopt;
    // Counted from the position's own time, not the time of the check.
    return fix.time + std::llround(seconds);
}

std::string LevelLine(const std::string& hhnn, const std::string& callsign, int altitudeFt, const std::string& FL) {
    // Negative altitudes show as F000. Example: 35440 ft rounds to 354.
    const long seen = std::lround(std::max(altitudeFt, 0) / 100.0);
    return hhnn + " LVL/ " + callsign + " F" + PaddedNumber(std::to_string(seen), 3) + " CLEARED F" + FL;
}

std::string RouteLine(const std::string& hhnn, const std::string& callsign, double rightOfCourseNm,
                      const std::string& WPT1, const std::string& WPT2) {
    // Example: -12.4 gives "12NM LEFT".
    const long off = std::lround(std::abs(rightOfCourseNm));
    return hhnn + " RTE/ " + callsign + " " + std::to_string(off) + "NM " + (rightOfCourseNm < 0 ? "LEFT" : "RIGHT") +
           " OF " + WPT1 + "-" + WPT2;
}

std::string NoClearanceLine(const std::string& hhnn, const std::string& callsign, const std::string& entryPoint,
                            const std::string& estimate) {
    return hhnn + " NCL/ " + callsign + " " + entryPoint + " " + estimate + " NO CLEARANCE";
}

}  // namespace skua
