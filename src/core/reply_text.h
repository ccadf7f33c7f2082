#pragma once
// The one decoding of every reply body: bytes to text, line breaks to CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace skua {

// Each byte becomes one Latin-1 character (so any bytes give valid text) and every LF
// becomes CR LF; a body that already had CR LF ends up with CR CR LF.
std::string ReplyText(std::string_view body);

// The pieces of a decoded reply split on CR LF, without the last piece (the text after the
// last CR LF, usually empty), which no reader examines.
std::vector<std::string> ReplyLines(std::string_view text);

}  // namespace skua
