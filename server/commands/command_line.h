#pragma once
// The host's command line: a command, its operands, and "--name value" options.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "wire/result.h"

namespace skua::server {

struct CommandLine {
    std::string command;
    std::vector<std::string> operands;
    // Without the leading "--": every value of every option, in the order given.
    std::multimap<std::string, std::string> options;
    std::set<std::string> flags;

    std::string Option(const std::string& name, const std::string& fallback) const;
    // Every value of an option that may be given more than once.
    std::vector<std::string> Values(const std::string& name) const;
};

// `valueOptions` take a value; `flagOptions` stand alone. The reason for an unknown option
// or one without its value.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                                     const std::set<std::string>& flagOptions);

}  // namespace skua::server
