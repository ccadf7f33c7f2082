#include "protocol/reply.h"

#include "core/latin1.h"
#include "wire/flight_layouts.h"

namespace skua::server {
namespace {

std::string CleanField(std::string_view field) {
    std::string out(field);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '|') ch = ' ';
    }
    return out;
}

}  // namespace

ReplyBuilder& ReplyBuilder::Line(std::string_view command, const std::vector<std::string>& fields) {
    std::string line(command);
    line += kFieldSeparator;
    for (const std::string& field : fields) {
        line += CleanField(field);
        line += kFieldSeparator;
    }
    return Verbatim(line);
}

ReplyBuilder& ReplyBuilder::Verbatim(std::string_view line) {
    m_body += Utf8ToLatin1(line);
    m_body += '\n';
    return *this;
}

std::string ErrorReply(std::string_view text) {
    constexpr std::size_t kLongestText = 200;
    // The workstation takes any reply holding "RXOK" for an accepted handoff: a refusal
    // must never read as one, whatever name or callsign it repeats.
    std::string shown(text.substr(0, kLongestText));
    for (std::size_t at; (at = shown.find("RXOK")) != std::string::npos;) shown.replace(at, 4, "RX-OK");
    return ReplyBuilder().Line("ERROR", {shown}).Body();
}

}  // namespace skua::server
