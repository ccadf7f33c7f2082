#pragma once
// The flight upload of a poll: one flight record per held flight, in the record layout and
// the upload's envelope shared with the workstation.
#include <string>
#include <string_view>

#include "wire/result.h"

namespace skua::server {

inline constexpr int kMaxUploadFlights = 1000;
inline constexpr std::size_t kMaxUploadRecordBytes = 2048;

// The number of flights of an upload that has that layout within the limits, else the
// reason (a "::" or "||" typed into a flight's field shows as a record with the wrong field
// count).
Result<int> CheckFlightUpload(std::string_view upload);

// The callsigns of an upload's flights, trimmed and in upper case, each followed by a
// blank: what the holder of a network pilot is found by.
std::string HeldCallsigns(std::string_view upload);

}  // namespace skua::server
