#pragma once
// What the host accepts in each value a workstation sends: valid UTF-8, no control
// characters (a line feed would split a reply line and could forge a command), and a
// size limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace skua::server {

struct FieldRule {
    std::size_t maxBytes;
    bool required = true;     // may not be empty
    bool lineBreaks = false;  // CR, LF and tab allowed (free text)
    bool separators = true;   // "|" allowed (it separates fields in replies)
};

namespace rules {
inline constexpr FieldRule kName{64, true, false, false};
inline constexpr FieldRule kPassword{128, true, false, true};
inline constexpr FieldRule kFacility{40, true, false, false};
inline constexpr FieldRule kToken{128, true, false, false};
inline constexpr FieldRule kVersion{32, true, false, false};
inline constexpr FieldRule kCallsign{16, true, false, false};
inline constexpr FieldRule kHandoff{8192, true, false, true};
inline constexpr FieldRule kUpload{1u << 20, false, false, true};
inline constexpr FieldRule kReport{16384, true, true, true};
}  // namespace rules

bool IsValidUtf8(std::string_view text);

// "" when `value` meets `rule`, else the reason, naming the value as `what`.
std::string CheckField(std::string_view what, std::string_view value, const FieldRule& rule);

}  // namespace skua::server
