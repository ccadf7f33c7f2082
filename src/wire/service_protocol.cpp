/*
 * Builds and reads the reply lines, refusals, poll uploads and search replies that the workstation
 * and host exchange, splitting on "||" within a line and on "::" between records. Reply fields are
 * cleaned as they are built, so no field can hold a bar or a line end.
 */
#include "service_protocol.h"

#include "flight_layouts.h"
#include "split.h"

namespace skua {
namespace {

std::string CleanReplyField(std::string_view field) {
    std::string out(field);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        // Every byte below 0x20, DEL and '|' becomes a blank; the cast to unsigned char keeps
        // bytes above 0x7F out of the first test, so they are kept.
        if (c < 0x20 || c == 0x7F || c == '|') ch = ' ';
    }
    return out;
}

}  // namespace

std::string BuildReplyLine(std::string_view command, std::span<const std::string> fields) {
    std::string line(command);
    line += kFieldSeparator;
    for (const std::string& field : fields) {
        line += CleanReplyField(field);
        line += kFieldSeparator;
    }
    return line;
}

std::optional<ReplyLine> ReadReplyLine(std::string_view line) {
    std::vector<std::string_view> pieces = SplitAll(line, kFieldSeparator);
    if (pieces.size() < 2) return std::nullopt;
    // Two pieces or more means at least one "||"; the fields keep the last piece, which is empty
    // in a line as built.
    return ReplyLine{pieces.front(), {pieces.begin() + 1, pieces.end()}};
}

std::string_view FirstLine(std::string_view reply) {
    std::string_view line = reply.substr(0, reply.find('\n'));
    // A CR is removed only when a LF followed it, so a reply of just "X\r" keeps its CR.
    if (line.size() < reply.size() && line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool IsReceived(std::string_view reply) {
    const std::string_view line = FirstLine(reply);
    return line.substr(0, line.find(kFieldSeparator)) == reply_commands::kReceived;
}

std::string BuildRefusal(std::string_view reason) {
    const std::string fields[] = {std::string(reason)};
    return BuildReplyLine(reply_commands::kRefused, fields);
}

std::optional<std::string_view> ReadRefusal(std::string_view reply) {
    const std::string_view line = FirstLine(reply);
    if (line.find(reply_commands::kRefused) == std::string_view::npos) return std::nullopt;
    const std::optional<ReplyLine> read = ReadReplyLine(line);
    return read ? read->fields.front() : line;
}

void AppendUploadRecord(std::string& upload, std::string_view record) {
    upload += record;
    upload += kRecordSeparator;
}

Result<std::vector<std::string_view>> SplitUpload(std::string_view upload) {
    // An empty upload is no records at all, not an upload missing its "::".
    if (upload.empty()) return std::vector<std::string_view>();
    std::vector<std::string_view> records = SplitAll(upload, kRecordSeparator);
    if (!records.back().empty())
        return Failure{"Flight upload does not end with \"" + std::string(kRecordSeparator) + "\""};
    records.pop_back();
    return records;
}

std::optional<SearchReply> ReadSearchReply(std::string_view reply) {
    std::vector<std::string_view> fields = SplitAll(reply, kRecordSeparator);
    // "NOT FOUND::BAW1::" splits into three pieces, fewer than the ten search fields, so it reads
    // as not found.
    if (fields.size() < kSearchFields) return std::nullopt;
    return SearchReply(std::move(fields));
}

}  // namespace skua
