/*
 * Builds a handoff message from the two facility ids and an already joined handoff record. It also
 * reads a message back into views over the message's own text, checking the command, the trailing
 * separator, the piece count, and that the sender, receiver and callsign are all present.
 */
#include "handoff_message.h"

#include "service_protocol.h"
#include "split.h"

namespace skua {

std::string BuildHandoffMessage(std::string_view sender, std::string_view receiver, std::string_view handoffRecord) {
    std::string message(reply_commands::kHandoff);
    for (const std::string_view piece : {sender, receiver}) {
        message += kFieldSeparator;
        message += piece;
    }
    message += kFieldSeparator;
    message += handoffRecord;
    return message;
}

std::string_view HandoffMessage::FlightRecord() const {
    // Since every field is a view into one text, the flight record is the stretch from the first
    // field's start to the end of the last field before the facility, with its "||" included and
    // nothing rejoined.
    const std::string_view first = record.front(), last = record[kFlightRecord.size() - 1];
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

Result<HandoffMessage> ReadHandoffMessage(std::string_view message, HandoffPieces pieces) {
    const std::vector<std::string_view> split = SplitAll(message, kFieldSeparator);
    if (split.front() != reply_commands::kHandoff) return Failure{"Not a handoff message"};
    // Exact needs the trailing empty piece and exactly 3 + 17 + 1 = 21 pieces; ExtraUnread needs
    // only at least that many, and the pieces past the record are dropped.
    if (pieces == HandoffPieces::Exact && !split.back().empty())
        return Failure{"Handoff message does not end with \"" + std::string(kFieldSeparator) + "\""};
    const bool countFits =
        pieces == HandoffPieces::Exact ? split.size() == kHandoffMessagePieces : split.size() >= kHandoffMessagePieces;
    if (!countFits)
        return Failure{"Handoff message has " + std::to_string(split.size()) + " fields instead of " +
                       std::to_string(kHandoffMessagePieces)};
    if (split[1].empty() || split[2].empty()) return Failure{"Handoff message names no sender or receiver"};
    if (split[kHandoffRecordStart].empty()) return Failure{"Handoff message names no flight"};
    const auto record = split.begin() + kHandoffRecordStart;
    return HandoffMessage{split[1], split[2], {record, record + kHandoffRecord.size()}};
}

}  // namespace skua
