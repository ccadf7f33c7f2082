#pragma once
// What the host accepts in each value a workstation sends: valid UTF-8, no control
// characters (a line feed would split a reply line and could forge a command), and a
// size limit.
#include <cstddef>
#include <string>
#include <string_view>

#include "wire/result.h"

#include "protocol/flight_upload.h"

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
// The largest upload: a full table of 1000 flights, each followed by "::", each at the
// longest the host takes a flight (kMaxUploadRecordBytes: 2048 bytes, its separators included).
// The workstation bounds only a few fields: the flight form keeps 5 characters of the
// reporting point (or a coordinate such as "5530/20") and of its time, 9 of origin and
// destination, 4 of equipment, and direction and inbound are one each. Callsign, level,
// Mach, next point, estimate, the point after, route, track, SELCAL and notes are kept as
// typed (a text box takes 32767 characters), so a flight's length is bounded here, and a
// longer flight is refused by its number.
// 1000 x 2050 = 2,050,000 bytes; percent-encoded in the poll's URL, every byte at worst
// "%XX": 6,150,000 bytes (5.9 MiB), which the HTTP layer's head limit takes.
inline constexpr FieldRule kUpload{kMaxUploadFlights * (kMaxUploadRecordBytes + 2), false, false, true};
inline constexpr FieldRule kReport{16384, true, true, true};
// A poll's free slots: at most "1000"; an older workstation sends none.
inline constexpr FieldRule kFreeSlots{4, false, false, false};
}  // namespace rules

bool IsValidUtf8(std::string_view text);

// Whether `value` meets `rule`; the reason names the value as `what`.
Status CheckField(std::string_view what, std::string_view value, const FieldRule& rule);

}  // namespace skua::server
