#include "minutes_of_day.h"

#include <cmath>

#include "core/text.h"

namespace skua {

namespace {

// A whole number from a pair of characters; a fraction rounds to the nearest, an exact half
// to the even neighbour. Two characters hold at most 99, so the value always fits.
std::optional<int> WholeNumber(const std::string& piece) {
    if (!IsNumeric(piece)) return std::nullopt;
    return static_cast<int>(std::nearbyint(LeadingNumber(piece)));
}

}  // namespace

std::optional<int> MinutesOfDay(std::string_view hhnn) {
    if (!IsNumeric(hhnn)) return std::nullopt;
    const std::optional<int> hours = WholeNumber(Left(hhnn, 2));
    const std::optional<int> minutes = WholeNumber(Right(hhnn, 2));
    if (!hours || !minutes) return std::nullopt;
    return *hours * 60 + *minutes;
}

}  // namespace skua
