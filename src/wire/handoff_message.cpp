#include "handoff_message.h"

#include "flight_layouts.h"
#include "split.h"

namespace skua {

std::string BuildHandoffMessage(std::string_view sender, std::string_view receiver, std::string_view handoffRecord) {
    std::string message(kHandoffCommand);
    for (const std::string_view piece : {sender, receiver}) {
        message += kFieldSeparator;
        message += piece;
    }
    message += kFieldSeparator;
    message += handoffRecord;
    return message;
}

Result<HandoffMessage> ReadHandoffMessage(std::string_view message) {
    const std::vector<std::string_view> pieces = SplitAll(message, kFieldSeparator);
    if (pieces.front() != kHandoffCommand) return Failure{"Not a handoff message"};
    if (!pieces.back().empty()) return Failure{"Handoff message does not end with \"" + std::string(kFieldSeparator) + "\""};
    if (pieces.size() != kHandoffMessagePieces)
        return Failure{"Handoff message has " + std::to_string(pieces.size()) + " fields instead of " +
                       std::to_string(kHandoffMessagePieces)};
    if (pieces[1].empty() || pieces[2].empty()) return Failure{"Handoff message names no sender or receiver"};
    if (pieces[kHandoffRecordStart].empty()) return Failure{"Handoff message names no flight"};
    return HandoffMessage{pieces[1], pieces[2], {pieces.begin() + kHandoffRecordStart, pieces.end() - 1}};
}

}  // namespace skua
