/*
 * Writes the positions reply as text and reads it back: a head line with the feed time, then one
 * PILOT line per pilot, each field followed by "||" and each line ended by a line feed. Building
 * leaves out any pilot whose texts would break a field or a line. Reading checks each line's
 * command, its field count and its number formats, and stops at the first bad line, naming it.
 * Degrees are written fixed with four decimals and read back only when finite and within 90 or
 * 180.
 */
#include "positions_protocol.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "service_protocol.h"
#include "split.h"

namespace skua {
namespace {

constexpr std::string_view kSeparator = "||";
constexpr std::string_view kHeadCommand = reply_commands::kPositions;
constexpr std::string_view kPilotCommand = reply_commands::kPilot;
constexpr std::size_t kPilotFields = 12;  // the command and eleven values
constexpr int kDegreeDecimals = 4;        // about 10 m

// A single bar is refused as well, since beside a separator it would form another "||".
bool FitsOneField(std::string_view text) {
    return text.find('|') == std::string_view::npos && text.find('\n') == std::string_view::npos &&
           text.find('\r') == std::string_view::npos;
}

void AppendField(std::string& text, std::string_view field) {
    text += field;
    text += kSeparator;
}

template <class Number>
void AppendNumber(std::string& text, Number value) {
    char digits[32];
    // For the int and int64_t values written here, at most 20 characters are needed, well within
    // the 32.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    AppendField(text, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

void AppendDegrees(std::string& text, double degrees) {
    char digits[32];
    // Fixed notation with four decimals: 51.5 is written "51.5000".
    const auto written =
        std::to_chars(digits, digits + sizeof digits, degrees, std::chars_format::fixed, kDegreeDecimals);
    AppendField(text, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

void AppendPilot(std::string& text, const NetworkPosition& pilot) {
    AppendField(text, kPilotCommand);
    AppendField(text, pilot.callsign);
    AppendDegrees(text, pilot.latDeg);
    AppendDegrees(text, pilot.lonDeg);
    AppendNumber(text, pilot.altitudeFt);
    AppendNumber(text, pilot.groundSpeedKt);
    AppendNumber(text, pilot.headingDeg);
    AppendNumber(text, pilot.positionTime);
    AppendField(text, pilot.holder);
    AppendField(text, pilot.entryPoint);
    // A pilot without a crossing still writes two empty fields, so every PILOT line keeps the
    // command and eleven values.
    if (pilot.hasCrossing) {
        AppendDegrees(text, pilot.crossingLatDeg);
        AppendDegrees(text, pilot.crossingLonDeg);
    } else {
        AppendField(text, "");
        AppendField(text, "");
    }
    text += '\n';
}

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12abc" stops at the letter, so ptr is not end and the
    // read fails.
    return error == std::errc() && ptr == end && !text.empty();
}

bool ReadDegrees(std::string_view text, double limit, double& degrees) {
    // from_chars accepts "inf" and "nan" for a double, so finiteness is checked before the range.
    return ReadNumber(text, degrees) && std::isfinite(degrees) && std::abs(degrees) <= limit;
}

// The line's fields after its command, when the line is that command's and closes its last
// field.
std::vector<std::string_view> FieldsOf(std::string_view line) {
    // A CR before the LF is dropped, so CR LF lines read like LF lines.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string_view> fields = SplitAll(line, kSeparator);
    // A line must hold its command and end in "||": "PILOT||A" splits into two pieces whose last
    // is not empty, and yields no fields.
    if (fields.size() < 2 || !fields.back().empty()) return {};
    fields.pop_back();
    return fields;
}

Result<NetworkPosition> ReadPilot(const std::vector<std::string_view>& fields) {
    NetworkPosition pilot;
    // The fields include the command, so twelve means exactly eleven values; the callsign must not
    // be empty, while the holder and entry point may be.
    const bool read = fields.size() == kPilotFields && !fields[1].empty() && ReadDegrees(fields[2], 90, pilot.latDeg) &&
                      ReadDegrees(fields[3], 180, pilot.lonDeg) && ReadNumber(fields[4], pilot.altitudeFt) &&
                      ReadNumber(fields[5], pilot.groundSpeedKt) && ReadNumber(fields[6], pilot.headingDeg) &&
                      ReadNumber(fields[7], pilot.positionTime);
    if (!read) return Failure{"a pilot's line is not a position"};
    pilot.callsign = fields[1];
    pilot.holder = fields[8];
    pilot.entryPoint = fields[9];
    // One filled crossing field makes both required: each must then be valid degrees, else the
    // whole line fails.
    if (!fields[10].empty() || !fields[11].empty()) {
        pilot.hasCrossing = ReadDegrees(fields[10], 90, pilot.crossingLatDeg) &&
                            ReadDegrees(fields[11], 180, pilot.crossingLonDeg);
        if (!pilot.hasCrossing) return Failure{"pilot " + pilot.callsign + " has a crossing that is not a position"};
    }
    return pilot;
}

}  // namespace

std::string BuildPositionsReply(const PositionsReply& reply) {
    std::string text;
    text.reserve(40 + reply.pilots.size() * 96);
    AppendField(text, kHeadCommand);
    AppendNumber(text, reply.feedTime);
    text += '\n';
    for (const NetworkPosition& pilot : reply.pilots)
        if (!pilot.callsign.empty() && FitsOneField(pilot.callsign) && FitsOneField(pilot.holder) &&
            FitsOneField(pilot.entryPoint))
            AppendPilot(text, pilot);
    return text;
}

Result<PositionsReply> ReadPositionsReply(std::string_view text) {
    std::vector<std::string_view> lines = SplitAll(text, "\n");
    // A final line feed leaves an empty last piece, which is dropped so that it is not read as a
    // pilot line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    // The refusal is checked before the head, so an "ERROR||reason||" reply gives its reason
    // rather than a layout failure.
    if (const std::optional<std::string_view> refusal = ReadRefusal(text)) return Failure{std::string(*refusal)};
    const std::vector<std::string_view> head = lines.empty() ? std::vector<std::string_view>{} : FieldsOf(lines[0]);
    PositionsReply reply;
    // The head must be exactly the command and one number: "POSITIONS||120||" gives the two fields
    // "POSITIONS" and "120".
    if (head.size() != 2 || head[0] != kHeadCommand || !ReadNumber(head[1], reply.feedTime))
        return Failure{"the reply does not begin with the feed's time"};
    // Lines cannot be empty here, because an empty reply already failed the head check, so size()
    // - 1 cannot wrap.
    reply.pilots.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = FieldsOf(lines[i]);
        if (fields.empty() || fields[0] != kPilotCommand)
            return Failure{"line " + std::to_string(i + 1) + " of the reply is not a pilot's"};
        Result<NetworkPosition> pilot = ReadPilot(fields);
        if (!pilot) return Failure{"line " + std::to_string(i + 1) + ": " + pilot.reason()};
        reply.pilots.push_back(std::move(pilot).value());
    }
    return reply;
}

}  // namespace skua
