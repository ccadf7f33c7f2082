#pragma once
#include <string_view>
#include <vector>

namespace skua::server {

// Every piece of `text` between `delimiter`s, empty pieces included: "A||B||" gives
// "A", "B" and "".
std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter);

}  // namespace skua::server
