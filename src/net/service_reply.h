#pragma once
// Reading the service host's replies. They come from outside and may be of any size and
// shape; what reaches a box or a message on the screen is held to a size the controller can
// read and the window can draw at once.
#include <string>
#include <string_view>

namespace skua {

// The panel's reply box and a message box's text.
inline constexpr size_t kReplyBoxBytes = 64 * 1024;
inline constexpr size_t kMessageBytes = 1024;

// The text cut to at most `maxBytes` at a character boundary, with " ..." after a cut.
std::string ClipForDisplay(std::string_view text, size_t maxBytes);

}  // namespace skua
