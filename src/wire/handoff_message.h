#pragma once
// The handoff message a workstation sends and the host delivers unchanged:
// "HANDOFF||" sender "||" receiver "||" then the flight's handoff record, each of its
// fields followed by "||".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flight_layouts.h"
#include "result.h"

namespace skua {

// Split at "||": the command, the two facilities, the record's fields and the empty piece
// after the last "||".
inline constexpr std::size_t kHandoffRecordStart = 3;
inline constexpr std::size_t kHandoffMessagePieces = kHandoffRecordStart + kHandoffRecord.size() + 1;

// How strictly a message is read. The host takes only a message as a workstation builds it;
// a workstation takes the pieces a message has beyond the record and leaves them unread.
enum class HandoffPieces : std::uint8_t { Exact, ExtraUnread };

// A handoff message read: views into the message's text, valid as long as it is.
struct HandoffMessage {
    std::string_view sender;
    std::string_view receiver;
    std::vector<std::string_view> record;  // the handoff record's fields, the callsign first

    std::string_view Callsign() const { return record.front(); }
    // The flight as an upload carries it: the record's fields up to the facility it came
    // from, joined by "||".
    std::string_view FlightRecord() const;
};

std::string BuildHandoffMessage(std::string_view sender, std::string_view receiver, std::string_view handoffRecord);

// The message's facilities and flight when it has the handoff layout, names both
// facilities and a flight; else the reason.
Result<HandoffMessage> ReadHandoffMessage(std::string_view message, HandoffPieces pieces = HandoffPieces::Exact);

}  // namespace skua
