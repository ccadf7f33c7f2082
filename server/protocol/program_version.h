#pragma once
// The workstation's program version as it sends it: major.minor.revision ("1.1.309").
#include <compare>
#include <optional>
#include <string_view>

namespace skua::server {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    auto operator<=>(const ProgramVersion&) const = default;
};

// nullopt unless the text is three whole numbers joined by ".".
std::optional<ProgramVersion> ParseProgramVersion(std::string_view text);

}  // namespace skua::server
