#pragma once
// Changes one setting of "skua.ini" the way a person editing the file would: the key's line
// is changed in place, and every other line (other keys, comments, blank lines, their order
// and line ends) stays exactly as it was, so a file the controller wrote by hand keeps its
// layout and notes. A missing key is added at the end of its section, a missing section at
// the end of the file, a missing file is created.
//
// Sections and keys are matched as the reader of the file matches them: "[section]" and
// "key = value" lines, names exact and case-sensitive, spaces around them ignored. Every
// line of the key in the section is changed, so no older copy of it can win over the new
// value when the file is read.
#include <filesystem>
#include <string>
#include <string_view>

#include "wire/result.h"

namespace skua {

// `text` (the file's contents) with `key` in `[section]` set to `value`. Section, key and
// value must not hold a line break; the key no "=" and the section no "]".
std::string WithSetting(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// Sets the key in the file, replacing the file whole so that it is never left half written.
// Refused, with the reason and the file untouched, when the file cannot be read or a name or
// the value could not be written as one line of its own.
Status WriteSetting(const std::filesystem::path& iniFile, std::string_view section, std::string_view key,
                    std::string_view value);

}  // namespace skua
