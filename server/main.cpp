// skua-server: the service host that the controllers on line share.
#include <cstdio>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "core/version.h"

namespace {

// Printed to standard output for --help, and to standard error after any command line that is not
// understood.
constexpr const char* kUsage =
    "skua-server: the service host that the oceanic controllers on line share.\n"
    "usage:\n"
    "  skua-server serve [--address 127.0.0.1] [--port 8088] [--database skua-server.db | postgresql://...]\n"
    "                    [--feed FILE-OR-URL] [--feed-refresh 15]  (seconds between feed reads, 5 or more)\n"
    "                    [--cert CERT.pem --key KEY.pem] [--newest-version 1.1.309]\n"
    "                    [--token-rate 10]   (requests a second per access token)\n"
    "                    [--handoff-rate 1]  (handoffs a second per controller, bursts of five times that)\n"
    "                    [--instance HOST:PORT]  (this instance's name among those sharing a database)\n"
    "                    [--trusted-proxy ADDRESS]...  (a balancer sending PROXY protocol headers)\n"
    "                    [--create]  (a missing or empty SQLite file becomes a new database)\n"
    "      --database: a SQLite file, or postgresql://user@host:port/dbname shared by several instances\n"
    "      (never a password in the URI: PGPASSWORD or ~/.pgpass)\n"
    "  skua-server add-controller NAME [--database skua-server.db] [--keep-existing]\n"
    "      (the password is read from standard input)\n"
    "  skua-server kill FACILITY [--database skua-server.db] [--ban-minutes 10]\n"
    "      (ends the rights of the controller signed on at FACILITY at once; they may not sign on\n"
    "      there again for the minutes given)\n"
    "  skua-server --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace skua::server;
    // The program name is dropped; args holds only what follows it.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version are recognised only as the sole argument; alongside anything else they go
    // through ParseCommandLine like any other word.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("skua-server %s\n", skua::VersionText().c_str());
        return 0;
    }
    // The first list names the options that take a value and the second the bare flags, matching
    // the usage text.
    const auto line =
        ParseCommandLine(args, {"address", "port", "database", "feed", "cert", "key", "newest-version", "token-rate",
                                 "handoff-rate", "instance", "feed-refresh", "trusted-proxy",
                                 "ban-minutes"},
                         {"keep-existing", "create"});
    // Exit status 2 marks a usage error, here with the parser's reason printed before the usage
    // text.
    if (!line) {
        std::fprintf(stderr, "skua-server: %s\n%s", line.reason().c_str(), kUsage);
        return 2;
    }
    // Each command must come with its operand count: none for serve, and one name or facility for
    // add-controller and kill; the handler's return becomes the exit status.
    if (line->command == "serve" && line->operands.empty()) return ServeCommand(line.value());
    if (line->command == "add-controller" && line->operands.size() == 1) return AddControllerCommand(line.value());
    if (line->command == "kill" && line->operands.size() == 1) return KillCommand(line.value());
    // An unknown command, or a known one with the wrong number of operands, ends with the usage
    // text and status 2.
    std::fputs(kUsage, stderr);
    return 2;
}
