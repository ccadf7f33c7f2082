#pragma once
// The flight upload of a poll: one flight record per held flight, in the record layout and
// the upload's envelope shared with the workstation.
#include <string>
#include <string_view>

#include "wire/result.h"

namespace skua::server {

inline constexpr int kMaxUploadFlights = 1000;
inline constexpr std::size_t kMaxUploadRecordBytes = 2048;

// What a poll's upload holds: its number of flights, and their callsigns, trimmed and in
// upper case, each followed by a blank (what the holder of a network pilot is found by).
struct CheckedUpload {
    int flights = 0;
    std::string heldCallsigns;
};

// An upload that has that layout within the limits, else the reason (a "::" or "||" typed
// into a flight's field shows as a record with the wrong field count).
Result<CheckedUpload> CheckFlightUpload(std::string_view upload);

// Whether a flight record handed off (the flight's fields joined by "||") would pass the
// upload check when its receiver uploads it; else why not.
Status CheckHandedOffFlight(std::string_view flightRecord);

// Whether `heldCallsigns` (as CheckFlightUpload gives them) holds the flight `callsign`, compared
// as the network names flights (trimmed, upper case).
bool HoldsCallsign(std::string_view heldCallsigns, std::string_view callsign);

}  // namespace skua::server
