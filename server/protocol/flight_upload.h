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

// Whether a flight record handed off (the flight's fields joined by "||") would pass the
// upload check when its receiver uploads it; else why not.
Status CheckHandedOffFlight(std::string_view flightRecord);

// The callsigns of an upload's flights, trimmed and in upper case, each followed by a
// blank: what the holder of a network pilot is found by.
std::string HeldCallsigns(std::string_view upload);
// Whether `heldCallsigns` (as HeldCallsigns gives them) holds the flight `callsign`, compared
// as the network names flights (trimmed, upper case).
bool HoldsCallsign(std::string_view heldCallsigns, std::string_view callsign);

}  // namespace skua::server
