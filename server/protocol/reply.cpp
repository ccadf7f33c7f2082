#include "protocol/reply.h"

#include "core/latin1.h"
#include "wire/service_protocol.h"

namespace skua::server {

ReplyBuilder& ReplyBuilder::Line(std::string_view command, const std::vector<std::string>& fields) {
    return Verbatim(BuildReplyLine(command, fields));
}

ReplyBuilder& ReplyBuilder::Verbatim(std::string_view line) {
    m_body += Utf8ToLatin1(line);
    m_body += '\n';
    return *this;
}

std::string ErrorReply(std::string_view text) {
    constexpr std::size_t kLongestText = 200;
    // The workstation takes only a reply that begins with "RXOK" for an accepted handoff; a
    // refusal keeps clear of the letters all the same, whatever name or callsign it repeats.
    std::string shown(Utf8Prefix(text, kLongestText));
    for (std::size_t at; (at = shown.find(reply_commands::kReceived)) != std::string::npos;)
        shown.replace(at, reply_commands::kReceived.size(), "RX-OK");
    return ReplyBuilder().Verbatim(BuildRefusal(shown)).Body();
}

}  // namespace skua::server
