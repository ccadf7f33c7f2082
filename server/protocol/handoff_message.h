#pragma once
// The handoff message a workstation sends and the host delivers unchanged:
// "HANDOFF||" sender "||" receiver "||" then the fields of the flight's handoff record,
// each followed by "||" (the layout shared with the workstation).
#include <string>
#include <string_view>

#include "wire/result.h"

namespace skua::server {

struct HandoffMessage {
    std::string sender;
    std::string receiver;
    std::string callsign;  // the record's first field
};

// The message's facilities and flight when it has the handoff layout, else the reason.
Result<HandoffMessage> ReadHandoffMessage(std::string_view message);

}  // namespace skua::server
