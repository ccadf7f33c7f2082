#pragma once
// What the flight form may store in a flight's text field. Every field later travels
// inside records joined with "||" (session file, handoff record and message, upload) and
// "::" (upload), and in the strip sheet, one line per flight; a note typed with one of
// those separators or a line break would shift or split the records in every file and
// message. So they never reach the table.
#include <string>
#include <string_view>

namespace skua {

// The typed text with "||", "::", a TAB and a line break (CR LF, CR or LF) each replaced by
// one blank. A single "|" or ":" at the very end also becomes a blank: it would run into
// the separator that follows the field in a record. Everything else is kept as typed.
std::string StorableText(std::string_view typed);

}  // namespace skua
