#pragma once
// The feed's times: "2024-02-20T23:19:47.1991501Z", UTC.
#include <cstdint>
#include <optional>
#include <string_view>

namespace skua::server {

// UTC seconds since 1970 of a feed time, the fraction of a second dropped; nullopt when the
// text is not one.
std::optional<int64_t> FeedTimeSeconds(std::string_view text);

}  // namespace skua::server
