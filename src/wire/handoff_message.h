#pragma once
// The handoff message a workstation sends and the host delivers unchanged:
// "HANDOFF||" sender "||" receiver "||" then the flight's handoff record, each of its
// fields followed by "||".
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace skua {

// A handoff message read: views into the message's text, valid as long as it is.
struct HandoffMessage {
    std::string_view sender;
    std::string_view receiver;
    std::vector<std::string_view> record;  // the handoff record's fields, the callsign first

    std::string_view Callsign() const { return record.front(); }
};

std::string BuildHandoffMessage(std::string_view sender, std::string_view receiver, std::string_view handoffRecord);

// The message's facilities and flight when it has the handoff layout, names both
// facilities and a flight; else the reason.
Result<HandoffMessage> ReadHandoffMessage(std::string_view message);

}  // namespace skua
