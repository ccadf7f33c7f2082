// The host program itself, started as an operator starts it, with a network feed that is
// slow to come: it listens before the feed is read, and stops at once when told to.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/loopback_server.h"
#include "http/query.h"
#include "security/credentials.h"
#include "store/accounts.h"
#include "store/database.h"
#include "support/hostile_pages.h"
#include "support/temp_folder.h"

namespace skua::server::test {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

std::string FixtureText() {
    std::ifstream file(std::string(SKUA_SERVER_TEST_DATA) + "/network-feed-v3.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// skua-server serve on a database with one account, reading its feed from `feedUrl`.
class ServeProcess {
public:
    explicit ServeProcess(const std::string& feedUrl) : m_port(skua::test::SilentPort(false).port()) {
        const std::string database = (m_folder.path() / "host.db").string();
        {
            StartCrypto();
            const auto db = Database::Open(database);
            Transaction tx = db->Begin();
            PutController(tx, "alice", HashPassword("pebble", HashCost::Minimal), 0);
            tx.Commit();
        }
        const std::string log = (m_folder.path() / "host.log").string();
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(fd, STDERR_FILENO);
            const std::string port = std::to_string(m_port);
            ::execl(SKUA_SERVER_PROGRAM, SKUA_SERVER_PROGRAM, "serve", "--port", port.c_str(), "--database",
                    database.c_str(), "--feed", feedUrl.c_str(), "--feed-refresh", "5",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        started = SteadyClock::now();
    }
    ~ServeProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // A GET of a script under the service's path; status 0 when nothing answered.
    httplib::Result Get(const std::string& scriptAndQuery) {
        httplib::Client client("127.0.0.1", m_port);
        client.set_connection_timeout(1s);
        return client.Get("/Corvel/cgi-php/" + scriptAndQuery);
    }
    // Waits for the first answer to a search.
    std::string FirstSearchAnswer(const std::string& callsign) {
        while (SteadyClock::now() - started < 20s) {
            if (const httplib::Result reply = Get("search.php?callsign=" + callsign)) return reply->body;
            std::this_thread::sleep_for(20ms);
        }
        return "";
    }
    // Sends SIGTERM and waits for the exit; the exit status (-1 when killed by a signal).
    int Terminate() {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    SteadyClock::time_point started;

private:
    skua::test::TempFolder m_folder;
    int m_port;
    pid_t m_pid = -1;
};

TEST(ServeProcess, ListensBeforeASlowFeedIsReadAndFindsItsPilotsOnceItIs) {
    auto http = std::make_unique<httplib::Server>();
    http->Get("/slow-feed", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(1500ms);
        res.set_content(FixtureText(), "application/json");
    });
    skua::test::LoopbackServer feed(std::move(http));
    ServeProcess host("http://127.0.0.1:" + std::to_string(feed.port()) + "/slow-feed");

    EXPECT_EQ(host.FirstSearchAnswer("KLM702"), "NOT FOUND::KLM702::\n") << "the feed is still being read";
    const httplib::Result signOn = host.Get("clientservice.php?ver=1.1.309&fcid=" + PercentEncode("CORVEL") +
                                            "&user=alice&pass=pebble");
    ASSERT_TRUE(signOn);
    EXPECT_EQ(signOn->body.substr(0, 6), "AUTH||");
    std::string found;
    while (SteadyClock::now() - host.started < 10s && !found.starts_with("KLM702::")) {
        std::this_thread::sleep_for(100ms);
        if (const httplib::Result reply = host.Get("search.php?callsign=KLM702")) found = reply->body;
    }
    EXPECT_TRUE(found.starts_with("KLM702::")) << found;
    EXPECT_EQ(host.Terminate(), 0);
}

TEST(ServeProcess, StopsAtOnceWhileAFeedDripsIn) {
    auto http = std::make_unique<httplib::Server>();
    skua::test::AddHostilePages(*http, std::make_shared<std::atomic<int64_t>>(0), 0ms);
    skua::test::LoopbackServer feed(std::move(http));
    ServeProcess host("http://127.0.0.1:" + std::to_string(feed.port()) + "/drip");
    ASSERT_NE(host.FirstSearchAnswer("KLM702"), "") << "answers while the feed drips";
    std::this_thread::sleep_for(500ms);  // well into the read, which would last the 5 s refresh period
    const SteadyClock::time_point asked = SteadyClock::now();
    EXPECT_EQ(host.Terminate(), 0);
    EXPECT_LT(SteadyClock::now() - asked, 2s);
}

}  // namespace
}  // namespace skua::server::test
