#pragma once
// The time of day of a stored "hhnn" time, as the route checks of the conflict probe read it.
#include <optional>
#include <string_view>

namespace skua {

// Hours (the first two characters) x 60 + minutes (the last two), each read as a whole
// number. None when the text as a whole is not a number or either pair of characters is not
// one (such as "1e3", which a spreadsheet reads as a number). Two times are plain minutes
// apart within one day: there is no wrap at midnight.
std::optional<int> MinutesOfDay(std::string_view hhnn);

}  // namespace skua
