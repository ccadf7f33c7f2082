#pragma once
// The reply to a callsign search: fields separated by "::", closed by a final "::" and
// a line feed so that the last field read carries no line break. Fields: 0 callsign,
// 1 flight rules, 2 aircraft type, 3 equipment ("H/B744/L"), 4 cruise speed, 5 cruise
// altitude in feet, 6 origin/destination ("EGLL/KJFK"), 7 remarks, 8 route, 9 where the
// pilot is now. A reply of fewer than 10 fields means "not found".
#include <string>
#include <string_view>

#include "feed/pilot_index.h"

namespace skua::server {

std::string FoundReply(const PilotRecord& pilot, std::string_view locatedIn);
std::string NotFoundReply(std::string_view callsign);

// A filed altitude in feet: "FL350" and a bare level such as "350" become "35000".
std::string AltitudeFeet(std::string_view filed);

}  // namespace skua::server
