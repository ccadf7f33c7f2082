#pragma once
// The bytes of a file, "" when it cannot be read.
#include <filesystem>
#include <string>

#include "core/whole_file.h"

namespace skua::test {

inline std::string FileContents(const std::filesystem::path& file) {
    const Result<std::string> read = ReadWholeFile(file, 1 << 24);
    return read ? read.value() : std::string();
}

}  // namespace skua::test
