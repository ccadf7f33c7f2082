#pragma once
// Files and replies are 8-bit Western-European text (Latin-1) at the boundary; inside the
// program strings are UTF-8.
#include <string>
#include <string_view>

namespace skua {

// Each byte becomes one character.
std::string Latin1ToUtf8(std::string_view bytes);
// Each character becomes one byte; characters beyond Latin-1 become "?".
std::string Utf8ToLatin1(std::string_view text);
// The longest start of UTF-8 `text` of at most `maxBytes` bytes that ends between two
// characters, never inside one.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);
}  // namespace skua
