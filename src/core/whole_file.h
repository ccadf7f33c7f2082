#pragma once
// Reading and writing a file in one piece, with the reason when it cannot be done.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace skua {

struct FileRead {
    bool ok = false;
    std::string bytes;
    std::string error;  // why it could not be read, for the controller
};

// The whole file, refused when it is larger than `maxBytes`.
FileRead ReadWholeFile(const std::filesystem::path& file, size_t maxBytes);

// Replaces the file's contents without ever leaving it half written: the bytes go to a
// file beside it, which is flushed to disk and then renamed over the old file. If anything
// fails the old file is untouched and the reason is returned; "" on success.
std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace skua
