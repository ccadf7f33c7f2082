// The host's pool of connections under abuse: connections held open without a request from
// a few addresses must not shut other workstations out.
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
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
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

}  // namespace
}  // namespace skua::server::test
