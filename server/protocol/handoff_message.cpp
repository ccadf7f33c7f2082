/*
 * Splits a handoff message on the field separator and checks, in order, its command, its trailing
 * separator, its field count, and that the sender, the receiver and the record's first field are
 * present, then copies those three out.
 */
#include "protocol/handoff_message.h"

#include <vector>

#include "wire/flight_layouts.h"
#include "wire/split.h"

namespace skua::server {

Result<HandoffMessage> ReadHandoffMessage(std::string_view message) {
    const std::vector<std::string_view> pieces = SplitAll(message, kFieldSeparator);
    if (pieces.front() != kHandoffCommand) return Failure{"Not a handoff message"};
    // A message ending in the separator leaves an empty last piece; any text after the final
    // separator makes it non-empty.
    if (!pieces.back().empty()) return Failure{"Handoff message does not end with \"||\""};
    if (pieces.size() != kHandoffMessagePieces)
        return Failure{"Handoff message has " + std::to_string(pieces.size()) + " fields instead of " +
                       std::to_string(kHandoffMessagePieces)};
    if (pieces[1].empty() || pieces[2].empty()) return Failure{"Handoff message names no sender or receiver"};
    if (pieces[kHandoffRecordStart].empty()) return Failure{"Handoff message names no flight"};
    return HandoffMessage{std::string(pieces[1]), std::string(pieces[2]), std::string(pieces[kHandoffRecordStart])};
}

}  // namespace skua::server
