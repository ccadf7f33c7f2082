#pragma once
// The host program itself, started as an operator starts it (skua-server serve) on a fresh
// SQLite database holding the controllers alice and bob (password "pebble"), and the
// operator's other commands run on the same database while it serves.
#include <string>
#include <vector>

#include <sys/types.h>

#include <httplib.h>

#include "support/temp_folder.h"

namespace skua::server::test {

class ServeProcess {
public:
    // `feedUrl`: the host's --feed; none when empty.
    explicit ServeProcess(const std::string& feedUrl = "");
    ~ServeProcess();
    ServeProcess(const ServeProcess&) = delete;
    ServeProcess& operator=(const ServeProcess&) = delete;

    // A GET of a script and its query under the service's path; no result when nothing
    // answered.
    httplib::Result Get(const std::string& scriptAndQuery);
    // Waits (a bounded time) for the first answer to a search; "" when none came.
    std::string FirstSearchAnswer(const std::string& callsign);
    // Sends SIGTERM and waits for the exit; the exit status (-1 when killed by a signal).
    int Terminate();

    // The reply body of a sign-on of `name` at `facility` ("" when nothing answered).
    std::string SignOn(const std::string& name, const std::string& facility, const std::string& password = "pebble");
    // The reply body of a poll with an empty upload.
    std::string Poll(const std::string& token, const std::string& facility);

    // Another command of the program (`arguments` after the program's name, the database
    // added) with `input` on its standard input: its exit status and what it wrote.
    struct CommandRun {
        int status = -1;
        std::string output;
    };
    CommandRun RunCommand(const std::vector<std::string>& arguments, const std::string& input = "") const;

    const std::string& DatabasePath() const { return m_database; }
    std::chrono::steady_clock::time_point started;

private:
    skua::test::TempFolder m_folder;
    std::string m_database;
    int m_port;
    pid_t m_pid = -1;
};

}  // namespace skua::server::test
