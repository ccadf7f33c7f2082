// The host's pool of connections under abuse: connections held open without a request from
// a few addresses, and request heads that grow large, must not shut other workstations out.
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "http/http_server.h"
#include "loopback_client.h"

namespace skua::server::test {
namespace {

using ::testing::StartsWith;

constexpr const char* kSearch = "GET /Corvel/cgi-php/search.php?callsign=BAW1 HTTP/1.1\r\nConnection: close\r\n\r\n";

class ConnectionPoolTest : public ::testing::Test {
protected:
    ~ConnectionPoolTest() override {
        if (server) server->Stop();
        for (const int fd : held) ::close(fd);
    }
    void StartServer() {
        options.port = 0;
        server = std::make_unique<HttpServer>(options, [this](const Request& r) { return host.host->Handle(r); });
        const Status started = server->Start();
        ASSERT_TRUE(started) << started.reason();
    }
    // Connections from `source` that never send a byte.
    std::vector<int> HoldSilent(const std::string& source, int count) {
        std::vector<int> fds;
        for (int i = 0; i < count; ++i) fds.push_back(ConnectFrom(source, server->Port()));
        held.insert(held.end(), fds.begin(), fds.end());
        return fds;
    }

    HostFixture host;
    ServerOptions options;
    std::unique_ptr<HttpServer> server;
    std::vector<int> held;
};

TEST_F(ConnectionPoolTest, AFullPoolMakesRoomForAnAddressHoldingLess) {
    struct Case {
        const char* name;
        const char* source;
        bool served;
        int endedOfTheGreedy;  // of the 5 connections from 127.0.0.2
    };
    const Case cases[] = {
        {"an address holding none", "127.0.0.4", true, 1},
        {"an address holding fewer", "127.0.0.3", true, 1},
        {"the address holding most, at its share", "127.0.0.2", false, 0},
    };
    for (const Case& c : cases) {
        options.maxConnections = 8;
        options.maxConnectionsPerAddress = 5;
        StartServer();
        const std::vector<int> greedy = HoldSilent("127.0.0.2", 5);
        const std::vector<int> modest = HoldSilent("127.0.0.3", 3);

        const std::string reply = RawExchange(server->Port(), kSearch, false, c.source);
        if (c.served)
            EXPECT_THAT(reply, StartsWith("HTTP/1.1 200 OK")) << c.name;
        else
            EXPECT_EQ(reply, "") << c.name << ": closed unanswered";
        EXPECT_EQ(EndedByHost(greedy, c.endedOfTheGreedy), c.endedOfTheGreedy) << c.name;
        EXPECT_EQ(EndedByHost(modest, 0), 0) << c.name;
        server->Stop();
    }
}

TEST_F(ConnectionPoolTest, LargeHeadsShareOneBudgetThatComesBackWhenTheyAreServed) {
    options.smallHeadBytes = 1024;
    options.largeHeadBudget = 16 * 1024;
    StartServer();
    const std::string largeHead = "GET /Corvel/cgi-php/search.php?callsign=" + std::string(14 * 1024, 'A');
    const std::string end = " HTTP/1.1\r\nConnection: close\r\n\r\n";

    // A request, then a large head that stops short: once the request is answered, the
    // host has read the head's bytes too (they came in one piece) and holds them.
    const int slow = ConnectFrom("127.0.0.2", server->Port());
    held.push_back(slow);
    SendAll(slow, "GET /Corvel/cgi-php/search.php?callsign=BAW1 HTTP/1.1\r\n\r\n" + largeHead);
    ASSERT_THAT(Receive(slow, "NOT FOUND::BAW1::\n"), StartsWith("HTTP/1.1 200 OK"));

    EXPECT_THAT(RawExchange(server->Port(), largeHead + end, false, "127.0.0.3"),
                StartsWith("HTTP/1.1 503 Service Unavailable"))
        << "a second large head finds the budget spent";
    SendAll(slow, end);
    EXPECT_THAT(Receive(slow), StartsWith("HTTP/1.1 200 OK")) << "the first large head is served";
    EXPECT_THAT(RawExchange(server->Port(), largeHead + end, false, "127.0.0.3"), StartsWith("HTTP/1.1 200 OK"))
        << "its share of the budget has come back";
}

}  // namespace
}  // namespace skua::server::test
