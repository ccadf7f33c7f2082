// The host on a loopback port, spoken to over HTTP the way workstations speak to it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "http/http_server.h"
#include "http/tls_context.h"
#include "support/temp_folder.h"
#include "tls_identity.h"

namespace skua::server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kShanwick = "SHANWICK TRACK C";
constexpr const char* kGander = "CORVEL";

// Sends `bytes` on a fresh connection and gives everything the host sends back until it
// closes. With `reset`, the connection is dropped with a reset once the reply is in.
std::string RawExchange(int port, const std::string& bytes, bool reset = false) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "no connection";
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string received;
    char chunk[4096];
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) {
        received.append(chunk, static_cast<std::size_t>(n));
        if (reset && received.find("||\n") != std::string::npos && received.ends_with("||\n")) break;
    }
    if (reset) {
        linger abort{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    ::close(fd);
    return received;
}

class HttpTest : public ::testing::TestWithParam<Engine> {
protected:
    HttpTest() {
        host.AddController("alice");
        host.AddController("bob");
        StartServer();
    }
    ~HttpTest() override { server->Stop(); }

    void StartServer(TlsContext* tls = nullptr) {
        ServerOptions options;
        options.port = 0;
        options.maxHeadBytes = 256 * 1024;
        server = std::make_unique<HttpServer>(
            options, [this](const Request& r) { return host.host->Handle(r); }, tls);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }
    // Stops the host as a restart does: the database is opened afresh behind a new server.
    void RestartHost() {
        server->Stop();
        host.Restart();
        StartServer();
    }

    httplib::Result Get(const std::string& script, const std::string& query) {
        httplib::Client client("127.0.0.1", server->Port());
        return client.Get(("/Corvel/cgi-php/" + script + "?" + query).c_str());
    }
    std::string Body(const std::string& script, const std::string& query) {
        const httplib::Result result = Get(script, query);
        return result ? result->body : "request failed";
    }
    std::string SignOn(const std::string& name, const std::string& facility, const std::string& password = "pebble") {
        return Body("clientservice.php",
                    Query({{"ver", "1.1.309"}, {"fcid", facility}, {"user", name}, {"auth", ""}, {"pass", password}}));
    }
    std::string TokenOf(const std::string& reply) {
        const std::string first = Lines(reply).front();
        return first.starts_with("AUTH||") ? first.substr(6, first.size() - 8) : "";
    }
    std::string PollQuery(const std::string& token, const std::string& facility, const std::string& upload = "") {
        return Query({{"ver", "1.1.309"},
                      {"fcid", facility},
                      {"user", "x"},
                      {"auth", token},
                      {"pass", "pebble"},
                      {"ufds", upload}});
    }
    std::vector<std::string> HandoffLines(const std::string& reply) {
        std::vector<std::string> lines = Lines(reply);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("HANDOFF||"); });
        return lines;
    }

    HostFixture host{GetParam()};
    std::unique_ptr<HttpServer> server;
};

TEST_P(HttpTest, SignOnRightAndWrong) {
    const httplib::Result result =
        Get("clientservice.php",
            Query({{"ver", "1.1.309"}, {"fcid", kShanwick}, {"user", "alice"}, {"auth", ""}, {"pass", "pebble"}}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/plain; charset=ISO-8859-1");
    EXPECT_THAT(result->body, StartsWith("AUTH||"));
    EXPECT_EQ(SignOn("alice", kShanwick, "granite"), "ERROR||Name or password not accepted||\n");
}

TEST_P(HttpTest, TwoControllersHandAFlightOverExactlyOnce) {
    const std::string alice = TokenOf(SignOn("alice", kShanwick));
    const std::string bob = TokenOf(SignOn("bob", kGander));
    EXPECT_EQ(Lines(Body("clientservice.php", PollQuery(alice, kShanwick, UploadOf(100)))).front(),
              "LIST||CORVEL||SHANWICK TRACK C||");

    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    EXPECT_EQ(Body("handoff.php", Query({{"handoff", HandoffMessageFor(kGander, kShanwick, "BAW9")}, {"auth", alice}})),
              "ERROR||Handoff sender is not your facility SHANWICK TRACK C||\n")
        << "forged sender";
    EXPECT_EQ(Body("handoff.php", Query({{"handoff", message}, {"auth", alice}})), "RXOK||\n");

    RestartHost();  // acknowledged, not yet delivered
    EXPECT_THAT(HandoffLines(Body("clientservice.php", PollQuery(bob, kGander))), ElementsAre(message));
    RestartHost();  // waits for the reply to have been read before it stops
    EXPECT_THAT(HandoffLines(Body("clientservice.php", PollQuery(bob, kGander))), ElementsAre());
}

TEST_P(HttpTest, HandoffReplyDroppedByTheWorkstationIsDeliveredAgain) {
    const std::string alice = TokenOf(SignOn("alice", kShanwick));
    const std::string bob = TokenOf(SignOn("bob", kGander));
    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    ASSERT_EQ(Body("handoff.php", Query({{"handoff", message}, {"auth", alice}})), "RXOK||\n");

    const std::string request =
        "GET /Corvel/cgi-php/clientservice.php?" + PollQuery(bob, kGander) + " HTTP/1.1\r\nHost: h\r\n\r\n";
    EXPECT_THAT(RawExchange(server->Port(), request, /*reset=*/true), HasSubstr(message));
    RestartHost();  // the reset has been seen once the server has stopped
    EXPECT_THAT(HandoffLines(Body("clientservice.php", PollQuery(bob, kGander))), ElementsAre(message));
}

TEST_P(HttpTest, FeedSearch) {
    PilotRecord pilot;
    pilot.callsign = "DAL48";
    pilot.latitudeDeg = 52.49191;
    pilot.longitudeDeg = -59.80034;
    pilot.hasFlightPlan = true;
    pilot.aircraftFaa = "H/A339/L";
    pilot.altitude = "34000";
    pilot.departure = "EBBR";
    pilot.arrival = "KJFK";
    host.pilots.Add(pilot);
    EXPECT_EQ(Body("search.php", "callsign=dal48"), "DAL48::::::H/A339/L::::34000::EBBR/KJFK::::::5230N 05948W::\n");
    EXPECT_EQ(Body("search.php", "callsign=BAW1"), "NOT FOUND::BAW1::\n");
}

TEST_P(HttpTest, MalformedAndOversizedRequestsAreRefusedAndTheHostGoesOn) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* statusLine;
    };
    const Case cases[] = {
        {"not HTTP", "HELLO\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST", "POST /Corvel/cgi-php/search.php HTTP/1.1\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
        {"body on a GET", "GET /Corvel/cgi-php/search.php HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc",
         "HTTP/1.1 400 Bad Request"},
        {"binary", std::string("\x16\x03\x01\x00\x05\x00\r\n\r\n", 10), "HTTP/1.1 400 Bad Request"},
        {"unknown script", "GET /index.html HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 404 Not Found"},
    };
    for (const Case& c : cases) EXPECT_THAT(RawExchange(server->Port(), c.bytes), StartsWith(c.statusLine)) << c.name;

    const httplib::Result huge = Get("search.php", "callsign=" + std::string(300 * 1024, 'A'));
    EXPECT_TRUE(!huge || huge->status == 431) << "refused, or cut off while still sending";
    EXPECT_EQ(Body("search.php", "callsign=%ZZ"), "ERROR||Malformed escape in query||\n");
    EXPECT_EQ(Body("search.php", "callsign=BAW1"), "NOT FOUND::BAW1::\n") << "still serving";
}

TEST_P(HttpTest, KeepAliveServesSeveralRequestsOnOneConnection) {
    httplib::Client client("127.0.0.1", server->Port());
    client.set_keep_alive(true);
    for (int i = 0; i < 3; ++i) {
        const httplib::Result result = client.Get("/Corvel/cgi-php/search.php?callsign=BAW1");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->body, "NOT FOUND::BAW1::\n");
    }
}

TEST_P(HttpTest, ServesOverTls) {
    skua::test::TempFolder folder;
    const TlsIdentity identity = MakeSelfSignedIdentity(folder.path());
    std::string error;
    const std::unique_ptr<TlsContext> tls = TlsContext::Load(identity.certificate, identity.key, error);
    ASSERT_TRUE(tls) << error;
    server->Stop();
    StartServer(tls.get());

    httplib::SSLClient client("127.0.0.1", server->Port());
    client.enable_server_certificate_verification(false);
    auto get = [&client](const std::string& script, const std::string& query) {
        const httplib::Result result = client.Get(("/Corvel/cgi-php/" + script + "?" + query).c_str());
        return result ? result->body : "request failed";
    };
    const std::string alice = TokenOf(
        get("clientservice.php",
            Query({{"ver", "1.1.309"}, {"fcid", kShanwick}, {"user", "alice"}, {"auth", ""}, {"pass", "pebble"}})));
    const std::string bob =
        TokenOf(get("clientservice.php",
                    Query({{"ver", "1.1.309"}, {"fcid", kGander}, {"user", "bob"}, {"auth", ""}, {"pass", "pebble"}})));
    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    EXPECT_EQ(get("handoff.php", Query({{"handoff", message}, {"auth", alice}})), "RXOK||\n");
    EXPECT_THAT(HandoffLines(get("clientservice.php", PollQuery(bob, kGander))), ElementsAre(message));
    server->Stop();
    StartServer(tls.get());
    httplib::SSLClient again("127.0.0.1", server->Port());
    again.enable_server_certificate_verification(false);
    const httplib::Result after = again.Get(("/Corvel/cgi-php/clientservice.php?" + PollQuery(bob, kGander)).c_str());
    ASSERT_TRUE(after);
    EXPECT_THAT(HandoffLines(after->body), ElementsAre()) << "read over TLS counts as delivered";
}

INSTANTIATE_TEST_SUITE_P(Engines, HttpTest, kBothEngines, EngineName);

}  // namespace
}  // namespace skua::server::test
