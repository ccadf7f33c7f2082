#pragma once
// The host's commands; each returns the process exit status.
#include "commands/command_line.h"

namespace skua::server {

inline constexpr const char* kDefaultDatabase = "skua-server.db";

// Serves until SIGINT or SIGTERM.
int ServeCommand(const CommandLine& line);
// Adds a controller, or sets a new password, reading the password from standard input.
int AddControllerCommand(const CommandLine& line);
// Disconnects the controllers signed on at a facility at their next poll.
int KillCommand(const CommandLine& line);

}  // namespace skua::server
