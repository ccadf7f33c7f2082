/*
 * Adds a controller, or gives one a new password, from the command line. The name operand is
 * checked before anything is opened. With --keep-existing, a controller already in the database
 * ends the command with status 0 before any password is read. Otherwise the password is read from
 * standard input, checked, hashed and stored in one fully durable transaction, and the count
 * PutController returns is reported as ended sign-ons. Exit status 2 marks bad input, and 1 a
 * crypto or store failure.
 */
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

#include "commands/commands.h"
#include "protocol/field_rules.h"
#include "security/credentials.h"
#include "store/accounts.h"
#include "store/database.h"

namespace skua::server {
namespace {

// One line from standard input, not echoed when it is a terminal.
std::string ReadPassword() {
    const bool terminal = isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (terminal) {
        std::fputs("Password: ", stderr);
        // The terminal settings are saved before echo is cleared, so the same ones can be put back
        // after the line is read. Only the ECHO bit of the local modes changes.
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    // getline splits on '\n' alone, so a line ending in "\r\n" keeps its '\r'. It is dropped here
    // so it is not hashed as part of the password.
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

}  // namespace

int AddControllerCommand(const CommandLine& line) {
    const std::string& name = line.operands.front();
    if (const Status valid = CheckField("Name", name, rules::kName); !valid) {
        std::fprintf(stderr, "skua-server: %s\n", valid.reason().c_str());
        return 2;
    }
    if (!StartCrypto()) return 1;
    try {
        const std::unique_ptr<Database> db = Database::Open(line.Option("database", kDefaultDatabase));
        // This check's transaction is never committed and ends with its scope, before the password
        // is read or the write transaction begins.
        if (line.flags.contains("keep-existing")) {
            Transaction tx = db->Begin();
            if (HasController(tx, name)) {
                std::printf("Controller %s already exists\n", name.c_str());
                return 0;
            }
        }
        const std::string password = ReadPassword();
        if (const Status valid = CheckField("Password", password, rules::kPassword); !valid) {
            std::fprintf(stderr, "skua-server: %s\n", valid.reason().c_str());
            return 2;
        }
        const std::string hash = HashPassword(password, HashCost::Interactive);
        // Full durability is asked only for the write, after the slow hash, so no transaction is
        // held open while the password is typed or hashed.
        Transaction tx = db->Begin(Durability::Full);
        const int ended = PutController(tx, name, hash, std::time(nullptr));
        tx.Commit();
        if (ended > 0) std::printf("%d sign-on(s) of %s ended\n", ended, name.c_str());
    } catch (const StoreError& e) {
        std::fprintf(stderr, "skua-server: %s\n", e.what());
        return 1;
    }
    std::printf("Controller %s can sign on\n", name.c_str());
    return 0;
}

}  // namespace skua::server
