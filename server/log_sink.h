#pragma once
// Where the host writes its operational log: one line per event, never a password or
// an access token.
#include <functional>
#include <string>

namespace skua::server {

using LogSink = std::function<void(const std::string& line)>;

// Lines to standard error, each with its UTC time.
LogSink StderrLog();

}  // namespace skua::server
