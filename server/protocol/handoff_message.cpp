#include "protocol/handoff_message.h"

#include <vector>

#include "protocol/split.h"

namespace skua::server {

std::string ReadHandoffMessage(std::string_view message, HandoffMessage& out) {
    constexpr std::size_t kPieces = 21;
    const std::vector<std::string_view> pieces = SplitAll(message, "||");
    if (pieces.front() != "HANDOFF") return "Not a handoff message";
    if (!pieces.back().empty()) return "Handoff message does not end with \"||\"";
    if (pieces.size() != kPieces)
        return "Handoff message has " + std::to_string(pieces.size()) + " fields instead of 21";
    if (pieces[1].empty() || pieces[2].empty()) return "Handoff message names no sender or receiver";
    if (pieces[3].empty()) return "Handoff message names no flight";
    out = HandoffMessage{std::string(pieces[1]), std::string(pieces[2]), std::string(pieces[3])};
    return "";
}

}  // namespace skua::server
