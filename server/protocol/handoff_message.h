#pragma once
// The handoff message a workstation sends and the host delivers unchanged:
// "HANDOFF||" sender "||" receiver "||" then the fields of the flight's handoff record,
// each followed by "||" (the layout shared with the workstation).
#include <string>
#include <string_view>

namespace skua::server {

struct HandoffMessage {
    std::string sender;
    std::string receiver;
    std::string callsign;  // the record's first field
};

// "" when `message` has the handoff layout, else the reason; fills `out`.
std::string ReadHandoffMessage(std::string_view message, HandoffMessage& out);

}  // namespace skua::server
