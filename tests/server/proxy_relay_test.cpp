// The host behind a layer-4 balancer that speaks the PROXY protocol: a relay on loopback,
// written here, takes each client's connection and opens one of its own to the host from
// the balancer's address, beginning with a header (version 1 or 2) that names the client's
// address. Every limit then counts the client, not the balancer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loopback_client.h"
#include "loopback_host.h"

namespace skua::server::test {
namespace {

using ::testing::StartsWith;

constexpr const char* kBalancer = "127.0.0.9";
constexpr const char* kFacility = "CORVEL";

enum class ProxyVersion { V1, V2 };

// The header naming the client at `client` that connected to the balancer at `balancer`.
std::string ProxyHeader(ProxyVersion version, const sockaddr_in& client, const sockaddr_in& balancer) {
    if (version == ProxyVersion::V1) {
        char from[INET_ADDRSTRLEN], to[INET_ADDRSTRLEN];
        ::inet_ntop(AF_INET, &client.sin_addr, from, sizeof from);
        ::inet_ntop(AF_INET, &balancer.sin_addr, to, sizeof to);
        return std::string("PROXY TCP4 ") + from + " " + to + " " + std::to_string(ntohs(client.sin_port)) + " " +
               std::to_string(ntohs(balancer.sin_port)) + "\r\n";
    }
    // The signature, version 2 PROXY, TCP over IPv4, 12 bytes of addresses and ports.
    std::string header("\r\n\r\n\0\r\nQUIT\n\x21\x11\x00\x0C", 16);
    for (const auto* part : {static_cast<const void*>(&client.sin_addr), static_cast<const void*>(&balancer.sin_addr)})
        header.append(static_cast<const char*>(part), 4);
    for (const auto* part : {static_cast<const void*>(&client.sin_port), static_cast<const void*>(&balancer.sin_port)})
        header.append(static_cast<const char*>(part), 2);
    return header;
}

// A balancer's health check: a version 2 header that speaks for the balancer itself, and
// the version 1 form of it.
const std::string kLocalV2("\r\n\r\n\0\r\nQUIT\n\x20\x00\x00\x00", 16);
const std::string kUnknownV1 = "PROXY UNKNOWN\r\n";

// A relay on a loopback port: each client connection is carried to the host on a connection
// of its own from the balancer's address, after a header naming the client.
class ProxyRelay {
public:
    ProxyRelay(int hostPort, ProxyVersion version) : m_hostPort(hostPort), m_version(version) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(m_listener, 64) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&at), &length) != 0)
            throw std::runtime_error("The relay cannot listen");
        m_port = ntohs(at.sin_port);
        m_acceptor = std::thread([this] { Accept(); });
    }
    ~ProxyRelay() {
        m_stopping = true;
        m_acceptor.join();
        ::close(m_listener);
        const std::lock_guard lock(m_mutex);
        for (std::thread& relay : m_relays) relay.join();
    }
    int Port() const { return m_port; }

private:
    void Accept() {
        while (!m_stopping) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            sockaddr_in client{};
            socklen_t length = sizeof client;
            const int fd = ::accept(m_listener, reinterpret_cast<sockaddr*>(&client), &length);
            if (fd < 0) continue;
            const std::lock_guard lock(m_mutex);
            m_relays.emplace_back([this, fd, client] { Relay(fd, client); });
        }
    }
    void Relay(int clientFd, const sockaddr_in& client) {
        sockaddr_in balancer{};
        socklen_t length = sizeof balancer;
        ::getsockname(clientFd, reinterpret_cast<sockaddr*>(&balancer), &length);
        const int hostFd = ConnectFrom(kBalancer, m_hostPort);
        if (hostFd >= 0) {
            SendAll(hostFd, ProxyHeader(m_version, client, balancer));
            Carry(clientFd, hostFd);
            ::close(hostFd);
        }
        ::close(clientFd);
    }
    // Copies both ways until both sides have finished sending, or nothing moves for 5 s.
    static void Carry(int clientFd, int hostFd) {
        const int fds[2] = {clientFd, hostFd};
        pollfd ends[2] = {{clientFd, POLLIN, 0}, {hostFd, POLLIN, 0}};
        char buffer[16384];
        while ((ends[0].fd >= 0 || ends[1].fd >= 0) && ::poll(ends, 2, 5000) > 0) {
            for (int from = 0; from < 2; ++from) {
                if (ends[from].fd < 0 || !(ends[from].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t n = ::recv(fds[from], buffer, sizeof buffer, 0);
                if (n <= 0) {
                    ends[from].fd = -1;
                    ::shutdown(fds[1 - from], SHUT_WR);
                } else {
                    SendAll(fds[1 - from], std::string(buffer, static_cast<std::size_t>(n)));
                }
            }
        }
    }

    const int m_hostPort;
    const ProxyVersion m_version;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_relays;
};

ServerOptions BehindTheBalancer() {
    ServerOptions options;
    options.trustedProxies = {kBalancer};
    return options;
}

// The address the host stored for the controller's live session.
std::string SessionAddress(HostFixture& host, const std::string& controller) {
    Transaction tx = host.db->Begin();
    Statement s = tx.Prepare("SELECT address FROM sessions WHERE controller = ?1 AND ended = 0");
    s.Bind(1, controller);
    return s.Step() ? s.Text(0) : "";
}

std::string SignOnRequest(const std::string& name) {
    return "GET /Corvel/cgi-php/clientservice.php?" +
           Query({{"ver", "1.1.309"}, {"fcid", kFacility}, {"user", name}, {"auth", ""}, {"pass", "pebble"}}) +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

class ProxyRelayTest : public ::testing::TestWithParam<ProxyVersion> {
protected:
    ProxyRelayTest() : host(Engine::Sqlite, {}, HashCost::Minimal, BehindTheBalancer()), relay(host.Port(), GetParam()) {
        host.AddController("alice");
        host.requestPort = relay.Port();
    }
    LoopbackHost host;
    ProxyRelay relay;
};

TEST_P(ProxyRelayTest, WrongSignOnsFromOneClientDoNotKeepAnotherControllerOut) {
    host.source = "127.0.0.20";
    for (int i = 0; i < 30; ++i)
        ASSERT_THAT(host.SignOn("guess" + std::to_string(i), kFacility, "wrong").body, StartsWith("ERROR||")) << i;
    EXPECT_EQ(host.SignOn("guess30", kFacility, "wrong").body, "ERROR||Too many failed sign-ons: try again later||\n")
        << "the guessing client is held to its own limit";

    host.source = "127.0.0.21";
    EXPECT_THAT(host.SignOn("alice", kFacility).body, StartsWith("AUTH||"));
    EXPECT_EQ(SessionAddress(host, "alice"), "127.0.0.21") << "the client the header named, not the balancer";
}

INSTANTIATE_TEST_SUITE_P(HeaderVersions, ProxyRelayTest, ::testing::Values(ProxyVersion::V1, ProxyVersion::V2),
                         [](const auto& info) { return info.param == ProxyVersion::V1 ? "V1" : "V2"; });

TEST(ProxyHeader, AConnectionFromTheBalancerWithoutAHeaderIsClosedUnanswered) {
    LoopbackHost host(Engine::Sqlite, {}, HashCost::Minimal, BehindTheBalancer());
    host.AddController("alice");
    EXPECT_EQ(RawExchange(host.Port(), SignOnRequest("alice"), false, kBalancer), "");
    EXPECT_EQ(SessionAddress(host, "alice"), "");
    EXPECT_THAT(RawExchange(host.Port(), SignOnRequest("alice"), false, "127.0.0.21"), ::testing::HasSubstr("AUTH||"))
        << "any other address is served without a header";
}

TEST(ProxyHeader, AHealthCheckIsServedWithTheBalancersOwnAddress) {
    for (const std::string& header : {kLocalV2, kUnknownV1}) {
        LoopbackHost host(Engine::Sqlite, {}, HashCost::Minimal, BehindTheBalancer());
        host.AddController("alice");
        const int fd = ConnectFrom(kBalancer, host.Port());
        ASSERT_GE(fd, 0);
        SendAll(fd, header + SignOnRequest("alice"));
        EXPECT_THAT(ReadReply(fd).body, StartsWith("AUTH||")) << header.size();
        ::close(fd);
        EXPECT_EQ(SessionAddress(host, "alice"), kBalancer) << header.size();
    }
}

}  // namespace
}  // namespace skua::server::test
