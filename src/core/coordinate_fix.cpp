#include "coordinate_fix.h"

#include <cstdio>

#include "text.h"

namespace skua {

namespace {

constexpr int kMaxLatDeg = 90;
constexpr int kMinutesPerDegree = 60;

// The two digits of `text` at `at`, already known to be digits.
int TwoDigits(std::string_view text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

// The shapes, each a pattern of the text ('D' a digit, other characters as they stand),
// with where the two digits of the latitude's minutes and of the longitude stand. The
// latitude's degrees always lead.
struct Shape {
    std::string_view pattern;
    std::optional<size_t> latMinAt;
    size_t lonAt;
};

constexpr Shape kShapes[] = {
    {"DDDD", {}, 2},          {"DD/DD", {}, 3},          {"DDDD/DD", 2, 5},
    {"DDDDN", {}, 2},         {"DDN0DDW", {}, 4},        {"DDDDN0DD00W", 2, 6},
};

bool Matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == 'D' ? !IsDigit(text[i]) : text[i] != pattern[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<CoordinateFix> ReadCoordinateFix(std::string_view text) {
    for (const Shape& shape : kShapes) {
        if (!Matches(text, shape.pattern)) continue;
        const CoordinateFix fix{TwoDigits(text, 0), shape.latMinAt ? TwoDigits(text, *shape.latMinAt) : 0,
                                TwoDigits(text, shape.lonAt)};
        // A position beyond the pole, or sixty minutes and more, is no position at all.
        if (fix.latMin >= kMinutesPerDegree) return std::nullopt;
        if (fix.latDeg > kMaxLatDeg || (fix.latDeg == kMaxLatDeg && fix.latMin > 0)) return std::nullopt;
        return fix;
    }
    return std::nullopt;
}

std::string CanonicalName(const CoordinateFix& fix) {
    char text[16];
    if (fix.latMin == 0)
        std::snprintf(text, sizeof text, "%02d%02d", fix.latDeg, fix.lonDeg);
    else
        std::snprintf(text, sizeof text, "%02d%02d/%02d", fix.latDeg, fix.latMin, fix.lonDeg);
    return text;
}

GeoPoint FixPosition(const CoordinateFix& fix) {
    return {fix.latDeg + static_cast<double>(fix.latMin) / kMinutesPerDegree, -static_cast<double>(fix.lonDeg)};
}

std::optional<std::string> CanonicalCoordinate(std::string_view text) {
    if (const std::optional<CoordinateFix> fix = ReadCoordinateFix(ToUpper(text))) return CanonicalName(*fix);
    return std::nullopt;
}

std::string CanonicalRoutePoint(std::string_view text) {
    return CanonicalCoordinate(text).value_or(std::string(text));
}

}  // namespace skua
