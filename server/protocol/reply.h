#pragma once
// Reply bodies as the workstation reads them: one command per line, each field followed
// by "||" (so no field carries a stray character), lines ended by LF alone (the
// workstation turns LF into CR LF), text in Latin-1.
#include <string>
#include <string_view>
#include <vector>

namespace skua::server {

class ReplyBuilder {
public:
    // A line of `command` and its fields. A "|" or a control character inside a field
    // becomes a blank, so a field can never end the line or start another field.
    ReplyBuilder& Line(std::string_view command, const std::vector<std::string>& fields = {});
    // A line already in reply form (a checked handoff message), added as it is.
    ReplyBuilder& Verbatim(std::string_view line);
    std::string Body() const { return m_body; }

private:
    std::string m_body;
};

// A refusal of the text, cut to a length the controller reads at a glance: the workstation
// shows it to the controller. The text stays on its one line and never holds "RXOK".
std::string ErrorReply(std::string_view text);

}  // namespace skua::server
