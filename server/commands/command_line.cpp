/*
 * Splits the host's argument list into a command, its operands, value options and flags, and
 * answers lookups of the parsed options.
 */
#include "commands/command_line.h"

#include <iterator>

namespace skua::server {

std::string CommandLine::Option(const std::string& name, const std::string& fallback) const {
    // The last value given counts.
    const auto [first, end] = options.equal_range(name);
    // A multimap keeps equal keys in insertion order, so prev(end) is the value given last:
    // "--port 1 --port 2" gives "2".
    return first == end ? fallback : std::prev(end)->second;
}

std::vector<std::string> CommandLine::Values(const std::string& name) const {
    std::vector<std::string> values;
    for (auto [it, end] = options.equal_range(name); it != end; ++it) values.push_back(it->second);
    return values;
}

Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                                     const std::set<std::string>& flagOptions) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The first bare argument becomes the command and every later one an operand:
        // "add-controller --database x.db alice" gives the command add-controller and the operand
        // alice.
        if (!arg.starts_with("--")) {
            (line.command.empty() ? line.command : line.operands.emplace_back()) = arg;
            continue;
        }
        const std::string name = arg.substr(2);
        // A name in both sets is taken as a flag.
        if (flagOptions.contains(name)) {
            line.flags.insert(name);
        } else if (valueOptions.contains(name) && i + 1 < args.size()) {
            // ++i consumes the value, so it is not read again as a command or operand. A value
            // option given as the last argument has nothing to take and falls through to the
            // failure.
            line.options.emplace(name, args[++i]);
        } else {
            return Failure{valueOptions.contains(name) ? "option " + arg + " needs a value" : "unknown option " + arg};
        }
    }
    return line;
}

}  // namespace skua::server
