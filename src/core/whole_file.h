#pragma once
// Reading and writing a file in one piece, with the reason when it cannot be done.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "wire/result.h"

namespace skua {

// The whole file's bytes, refused when it is larger than `maxBytes`; the reason, for the
// controller, when it cannot be read.
Result<std::string> ReadWholeFile(const std::filesystem::path& file, size_t maxBytes);

// Replaces the file's contents without ever leaving it half written: the bytes go to a
// file beside it, which is flushed to disk and then renamed over the old file. If anything
// fails the old file is untouched and the reason is given.
Status ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace skua
