#include "serve_process.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/loopback_server.h"
#include "http/query.h"
#include "security/credentials.h"
#include "store/accounts.h"
#include "store/database.h"

namespace skua::server::test {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

ServeProcess::ServeProcess(const std::string& feedUrl)
    : m_database((m_folder.path() / "host.db").string()), m_port(skua::test::SilentPort(false).port()) {
    {
        StartCrypto();
        const auto db = Database::Open(m_database);
        Transaction tx = db->Begin();
        for (const char* name : {"alice", "bob"}) PutController(tx, name, HashPassword("pebble", HashCost::Minimal), 0);
        tx.Commit();
    }
    const std::string log = (m_folder.path() / "host.log").string();
    m_pid = ::fork();
    if (m_pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(fd, STDERR_FILENO);
        const std::string port = std::to_string(m_port);
        std::vector<const char*> args{SKUA_SERVER_PROGRAM, "serve", "--port", port.c_str(), "--database",
                                      m_database.c_str()};
        if (!feedUrl.empty()) {
            for (const char* arg : {"--feed", feedUrl.c_str(), "--feed-refresh", "5"}) args.push_back(arg);
        }
        args.push_back(nullptr);
        ::execv(SKUA_SERVER_PROGRAM, const_cast<char* const*>(args.data()));
        ::_exit(127);
    }
    started = SteadyClock::now();
}

ServeProcess::~ServeProcess() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

httplib::Result ServeProcess::Get(const std::string& scriptAndQuery) {
    httplib::Client client("127.0.0.1", m_port);
    client.set_connection_timeout(1s);
    return client.Get("/Corvel/cgi-php/" + scriptAndQuery);
}

std::string ServeProcess::FirstSearchAnswer(const std::string& callsign) {
    while (SteadyClock::now() - started < 20s) {
        if (const httplib::Result reply = Get("search.php?callsign=" + callsign)) return reply->body;
        std::this_thread::sleep_for(20ms);
    }
    return "";
}

int ServeProcess::Terminate() {
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServeProcess::SignOn(const std::string& name, const std::string& facility, const std::string& password) {
    const httplib::Result reply = Get("clientservice.php?ver=1.1.309&fcid=" + PercentEncode(facility) +
                                      "&user=" + PercentEncode(name) + "&auth=&pass=" + PercentEncode(password));
    return reply ? reply->body : "";
}

std::string ServeProcess::Poll(const std::string& token, const std::string& facility) {
    const httplib::Result reply = Get("clientservice.php?ver=1.1.309&fcid=" + PercentEncode(facility) +
                                      "&user=&auth=" + PercentEncode(token) + "&pass=&ufds=");
    return reply ? reply->body : "";
}

ServeProcess::CommandRun ServeProcess::RunCommand(const std::vector<std::string>& arguments,
                                                  const std::string& input) const {
    int toCommand[2], fromCommand[2];
    if (::pipe(toCommand) != 0 || ::pipe(fromCommand) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(toCommand[0], STDIN_FILENO);
        ::dup2(fromCommand[1], STDOUT_FILENO);
        ::dup2(fromCommand[1], STDERR_FILENO);
        for (const int fd : {toCommand[0], toCommand[1], fromCommand[0], fromCommand[1]}) ::close(fd);
        std::vector<const char*> args{SKUA_SERVER_PROGRAM};
        for (const std::string& argument : arguments) args.push_back(argument.c_str());
        for (const char* arg : {"--database", m_database.c_str()}) args.push_back(arg);
        args.push_back(nullptr);
        ::execv(SKUA_SERVER_PROGRAM, const_cast<char* const*>(args.data()));
        ::_exit(127);
    }
    ::close(toCommand[0]);
    ::close(fromCommand[1]);
    // Small enough for the pipe: written whole before anything is read.
    ::write(toCommand[1], input.data(), input.size());
    ::close(toCommand[1]);
    CommandRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fromCommand[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(fromCommand[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace skua::server::test
