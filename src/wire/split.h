#pragma once
// The one way every record, message and reply is cut at its separators.
#include <string_view>
#include <vector>

namespace skua {

// Every piece of `text` split at `delimiter`, empty pieces included ("a||" gives "a", "");
// an empty delimiter leaves the text whole.
std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter);

}  // namespace skua
