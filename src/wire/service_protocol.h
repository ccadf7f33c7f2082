#pragma once
// What the workstation and the service host say to each other, stated once: where the
// scripts live, each script and the keys of its query, the commands that begin a reply's
// lines, the envelope of a poll's flight upload, the search reply and the refusal. The
// workstation builds its requests and reads the replies with these; the host reads the
// requests and builds the replies with the same.
//
// A reply is text, one command per line: the command, then each field followed by "||"
// ("LIST||GANDER||SHANWICK TRACK C||"). A new request adds its script and keys here, and its
// reply commands below.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "result.h"

namespace skua {

// Every script lives under this path of the host's address.
inline constexpr std::string_view kServicePath = "/Corvel/cgi-php/";

// The scripts the workstation calls.
namespace scripts {
// A sign-on (without an upload) and every poll (with the upload of the held flights, even
// an empty one).
inline constexpr std::string_view kClientService = "clientservice.php";
inline constexpr std::string_view kHandoff = "handoff.php";
inline constexpr std::string_view kSearch = "search.php";
inline constexpr std::string_view kBetaReport = "betareport.php";
// The network's pilots as the host last read them (positions_protocol.h), with the token.
inline constexpr std::string_view kPositions = "positions.php";
}  // namespace scripts

// The keys of the scripts' queries.
namespace query_keys {
inline constexpr std::string_view kVersion = "ver";        // the program's version ("1.1.309")
inline constexpr std::string_view kFacility = "fcid";      // the facility id signed on at
inline constexpr std::string_view kUser = "user";          // the controller's name
inline constexpr std::string_view kToken = "auth";         // the access token of the sign-on
inline constexpr std::string_view kPassword = "pass";
// A poll's count of free slots in the flight table: the handoffs the workstation can take
// now. Sent before the upload; a poll without it (an older workstation) is offered handoffs
// as before.
inline constexpr std::string_view kFreeSlots = "free";
inline constexpr std::string_view kUpload = "ufds";        // a poll's flight upload, always the last key
inline constexpr std::string_view kHandoff = "handoff";    // the handoff message
inline constexpr std::string_view kCallsign = "callsign";  // the callsign searched for
inline constexpr std::string_view kReport = "report";      // a beta report's text
}  // namespace query_keys

// The commands that begin a reply's lines.
namespace reply_commands {
inline constexpr std::string_view kToken = "AUTH";           // the sign-on's access token
inline constexpr std::string_view kOnLine = "LIST";          // the facilities on line
inline constexpr std::string_view kNewVersion = "VERSION";   // a newer program is out
inline constexpr std::string_view kHandoff = "HANDOFF";      // a handoff message delivered
inline constexpr std::string_view kDisconnect = "KILL";      // the operator disconnected the facility
inline constexpr std::string_view kReceived = "RXOK";        // a handoff or report taken
inline constexpr std::string_view kRefused = "ERROR";        // the request refused, and why
inline constexpr std::string_view kPositions = "POSITIONS";  // the feed time of the positions that follow
inline constexpr std::string_view kPilot = "PILOT";          // one network pilot's position
}  // namespace reply_commands

// A reply line: the command, then each field followed by "||". A "|" or a control character
// inside a field becomes a blank, so that a field can never end the line or start another.
std::string BuildReplyLine(std::string_view command, std::span<const std::string> fields = {});

// A reply line read: its command, and every piece after it, the last one being what follows
// the last "||" (empty in a line as built). Views into the line.
struct ReplyLine {
    std::string_view command;
    std::vector<std::string_view> fields;
};
// nullopt for a line without "||", which carries no command.
std::optional<ReplyLine> ReadReplyLine(std::string_view line);

// The first line of a reply without its line end (LF or CR LF), also when none follows it.
std::string_view FirstLine(std::string_view reply);

// Whether the host took the request: the reply's first command is exactly "RXOK". A reply
// that holds the letters anywhere else (in a refusal's text) is no acknowledgement.
bool IsReceived(std::string_view reply);

// "ERROR||reason||", the reason cleaned as any field is.
std::string BuildRefusal(std::string_view reason);
// The reason of a refusal: a reply whose first line holds "ERROR" anywhere, so that a refusal
// is never taken for an answer. The reason is the line's first field, or the whole line when
// it has none; nullopt for a reply that is no refusal.
std::optional<std::string_view> ReadRefusal(std::string_view reply);

// A poll's flight upload: each held flight's record followed by "::"; "" when none is held.
void AppendUploadRecord(std::string& upload, std::string_view record);
// The records of an upload ("" has none), or why it cannot be read.
Result<std::vector<std::string_view>> SplitUpload(std::string_view upload);

// The reply to a search: these fields of the pilot's flight plan in this order, each
// followed by "::", and a line end. A reply with fewer fields ("NOT FOUND::BAW1::") means
// the callsign is not on the network.
enum class SearchField : std::uint8_t {
    Callsign, FlightRules, AircraftType,
    Equipment,    // "H/B744/L"
    CruiseSpeed,
    AltitudeFt,   // the filed cruise altitude in feet ("35000")
    OrigDest,     // "EGLL/KJFK"
    Remarks, Route,
    LocatedIn,    // where the pilot is now
};
inline constexpr std::size_t kSearchFields = static_cast<std::size_t>(SearchField::LocatedIn) + 1;

// A search reply with all its fields: views into the reply's text.
class SearchReply {
public:
    explicit SearchReply(std::vector<std::string_view> fields) : m_fields(std::move(fields)) {}
    std::string_view operator[](SearchField field) const { return m_fields[static_cast<std::size_t>(field)]; }

private:
    std::vector<std::string_view> m_fields;
};
// nullopt for a reply of fewer fields: the callsign not found.
std::optional<SearchReply> ReadSearchReply(std::string_view reply);

}  // namespace skua
