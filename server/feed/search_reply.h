#pragma once
// The reply to a callsign search, in the search reply's fields shared with the workstation:
// each field followed by "::", then a line feed so that the last field read carries no line
// break.
#include <string>
#include <string_view>

#include "feed/pilot_index.h"

namespace skua::server {

std::string FoundReply(const PilotRecord& pilot, std::string_view locatedIn);
std::string NotFoundReply(std::string_view callsign);

// A filed altitude in feet: "FL350" and a bare level such as "350" become "35000".
std::string AltitudeFeet(std::string_view filed);

}  // namespace skua::server
