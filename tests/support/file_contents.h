#pragma once
// The bytes of a file, "" when it cannot be read.
#include <filesystem>
#include <string>

#include "core/whole_file.h"

namespace skua::test {

inline std::string FileContents(const std::filesystem::path& file) { return ReadWholeFile(file, 1 << 24).bytes; }

}  // namespace skua::test
