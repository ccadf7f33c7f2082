#include "protocol/handoff_message.h"

#include <vector>

#include "wire/flight_layouts.h"
#include "wire/split.h"

namespace skua::server {

std::string ReadHandoffMessage(std::string_view message, HandoffMessage& out) {
    const std::vector<std::string_view> pieces = SplitAll(message, kFieldSeparator);
    if (pieces.front() != kHandoffCommand) return "Not a handoff message";
    if (!pieces.back().empty()) return "Handoff message does not end with \"||\"";
    if (pieces.size() != kHandoffMessagePieces)
        return "Handoff message has " + std::to_string(pieces.size()) + " fields instead of " +
               std::to_string(kHandoffMessagePieces);
    if (pieces[1].empty() || pieces[2].empty()) return "Handoff message names no sender or receiver";
    if (pieces[kHandoffRecordStart].empty()) return "Handoff message names no flight";
    out = HandoffMessage{std::string(pieces[1]), std::string(pieces[2]), std::string(pieces[kHandoffRecordStart])};
    return "";
}

}  // namespace skua::server
