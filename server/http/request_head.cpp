/*
 * Finds where a request head ends in a growing buffer and parses it into method, path, raw query,
 * whether a body is announced and whether the connection stays open. HeadLength is called again as
 * more bytes arrive, with how far it has already searched. ParseRequestHead then takes the head
 * that was measured. Lines may end in LF or CR LF, and header names match regardless of case.
 */
#include "http/request_head.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace skua::server {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Splits on LF and drops one CR before each LF. Trailing empty lines, such as the blank line
// ending the head, are removed, leaving the request line and the header fields.
std::vector<std::string_view> HeadLines(std::string_view head) {
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        const std::size_t lf = head.find('\n');
        std::string_view line = head.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        head.remove_prefix(lf + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// Lowers the value once, then compares each comma-separated element with its blanks trimmed, so
// "Keep-Alive, Upgrade" holds "keep-alive"; `token` must be given in lower case.
bool HasListToken(std::string_view value, std::string_view token) {
    const std::string lower = Lower(value);
    std::string_view rest = lower;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (TrimBlanks(rest.substr(0, comma)) == token) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

// The length includes the blank line, or npos while none has arrived; LF LF and LF CR LF both
// count. For example, in "GET / HTTP/1.1\r\n\r\n" (18 bytes) the LF at index 15 is followed by CR
// LF, giving 18.
std::size_t HeadLength(std::string_view buffer, std::size_t searched) {
    // The blank line may straddle the end of the earlier search: look again from 2 before.
    const std::size_t from = searched > 2 ? searched - 2 : 0;
    for (std::size_t lf = buffer.find('\n', from); lf != std::string_view::npos; lf = buffer.find('\n', lf + 1)) {
        if (lf + 1 < buffer.size() && buffer[lf + 1] == '\n') return lf + 2;
        if (lf + 2 < buffer.size() && buffer[lf + 1] == '\r' && buffer[lf + 2] == '\n') return lf + 3;
    }
    return std::string_view::npos;
}

std::optional<RequestHead> ParseRequestHead(std::string_view head) {
    const std::vector<std::string_view> lines = HeadLines(head);
    if (lines.empty()) return std::nullopt;

    const std::string_view requestLine = lines.front();
    const std::size_t firstBlank = requestLine.find(' ');
    const std::size_t lastBlank = requestLine.rfind(' ');
    // The method ends at the first blank and the version starts after the last, so the target is
    // everything between. Requiring lastBlank beyond firstBlank + 1 keeps the target non-empty,
    // which lets target.front() be read.
    if (firstBlank == std::string_view::npos || lastBlank <= firstBlank + 1) return std::nullopt;
    RequestHead result;
    result.method = std::string(requestLine.substr(0, firstBlank));
    const std::string_view target = requestLine.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    const std::string_view version = requestLine.substr(lastBlank + 1);
    if (!IsToken(result.method) || target.front() != '/') return std::nullopt;
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return std::nullopt;
    if (target.find_first_of("\r\t") != std::string_view::npos) return std::nullopt;
    const std::size_t question = target.find('?');
    result.path = std::string(target.substr(0, question));
    // Neither the path nor the query is percent-decoded here; the query stays raw for ParseQuery.
    if (question != std::string_view::npos) result.query = std::string(target.substr(question + 1));

    std::optional<std::string> connection;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return std::nullopt;
        const std::string name = Lower(line.substr(0, colon));
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        // A repeated Connection field keeps only its last value.
        if (name == "connection") {
            connection = std::string(value);
        } else if (name == "transfer-encoding") {
            // Any Transfer-Encoding counts as a body, whatever its value.
            result.hasBody = true;
        } else if (name == "content-length") {
            if (value.empty() ||
                !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
                return std::nullopt;
            // A Content-Length made only of zeros ("0", "000") announces no body, and any other
            // digit string does. No numeric conversion is done, so an overlong value cannot
            // overflow.
            if (value.find_first_not_of('0') != std::string_view::npos) result.hasBody = true;
        }
    }
    // HTTP/1.1 stays open unless Connection lists close; HTTP/1.0 closes unless it lists
    // keep-alive.
    result.keepAlive = version == "HTTP/1.1" ? !(connection && HasListToken(*connection, "close"))
                                             : (connection && HasListToken(*connection, "keep-alive"));
    return result;
}

}  // namespace skua::server
