// The host on a loopback port, spoken to over HTTP the way workstations speak to it.
#include <httplib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "http/http_server.h"
#include "http/tls_context.h"
#include "loopback_client.h"
#include "protocol/field_rules.h"
#include "support/temp_folder.h"
#include "tls_identity.h"

namespace skua::server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kShanwick = "SHANWICK TRACK C";
constexpr const char* kGander = "CORVEL";

// Each test gets an HTTP server on a port the system picks (port 0), with the request head capped
// at 256 KiB. It fronts a fixture host with alice and bob added.
class HttpTest : public ::testing::TestWithParam<Engine> {
protected:
    HttpTest() {
        host.AddController("alice");
        host.AddController("bob");
        options.port = 0;
        options.maxHeadBytes = 256 * 1024;
        StartServer();
    }
    // Stops serving before the members go, since the handler reaches into host.
    ~HttpTest() override { server->Stop(); }

    void StartServer(TlsContext* tls = nullptr) {
        server = std::make_unique<HttpServer>(
            options, [this](const Request& r) { return host.host->Handle(r); }, tls);
        const Status started = server->Start();
        ASSERT_TRUE(started) << started.reason();
    }
    // Stops the host as a restart does: the database is opened afresh behind a new server.
    void RestartHost() {
        // Stopped first so no request reaches the host while it is replaced.
        server->Stop();
        host.Restart();
        StartServer();
    }

    httplib::Result Get(const std::string& script, const std::string& query) {
        // A new client per call, so each request opens its own connection; the query must already
        // be encoded.
        httplib::Client client("127.0.0.1", server->Port());
        return client.Get(("/Corvel/cgi-php/" + script + "?" + query).c_str());
    }
    std::string Body(const std::string& script, const std::string& query) {
        const httplib::Result result = Get(script, query);
        // A failed exchange becomes this text, so the comparing assertion fails instead of reading
        // an empty result.
        return result ? result->body : "request failed";
    }
    std::string SignOn(const std::string& name, const std::string& facility, const std::string& password = "pebble") {
        return Body("clientservice.php",
                    Query({{"ver", "1.1.309"}, {"fcid", facility}, {"user", name}, {"auth", ""}, {"pass", password}}));
    }
    std::string TokenOf(const std::string& reply) {
        const std::string first = Lines(reply).front();
        // Same slicing as the fixture's TokenFor: drop "AUTH||" and the closing "||".
        return first.starts_with("AUTH||") ? first.substr(6, first.size() - 8) : "";
    }
    // Unlike the fixture's Poll, this sends user "x".
    std::string PollQuery(const std::string& token, const std::string& facility, const std::string& upload = "") {
        return Query({{"ver", "1.1.309"},
                      {"fcid", facility},
                      {"user", "x"},
                      {"auth", token},
                      {"pass", "pebble"},
                      {"ufds", upload}});
    }
    // Keeps every HANDOFF line wherever it sits in the reply and drops the rest.
    std::vector<std::string> HandoffLines(const std::string& reply) {
        std::vector<std::string> lines = Lines(reply);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("HANDOFF||"); });
        return lines;
    }

    HostFixture host{GetParam()};
    ServerOptions options;
    std::unique_ptr<HttpServer> server;
};

TEST_P(HttpTest, SignOnRightAndWrong) {
    const httplib::Result result =
        Get("clientservice.php",
            Query({{"ver", "1.1.309"}, {"fcid", kShanwick}, {"user", "alice"}, {"auth", ""}, {"pass", "pebble"}}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // Replies are labelled as ISO-8859-1 text.
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/plain; charset=ISO-8859-1");
    EXPECT_THAT(result->body, StartsWith("AUTH||"));
    EXPECT_EQ(SignOn("alice", kShanwick, "granite"), "ERROR||Name or password not accepted||\n");
}

TEST_P(HttpTest, TwoControllersHandAFlightOverExactlyOnce) {
    const std::string alice = TokenOf(SignOn("alice", kShanwick));
    const std::string bob = TokenOf(SignOn("bob", kGander));
    // With both signed on the LIST names both facilities, while alice's poll also carries 100
    // flights.
    EXPECT_EQ(Lines(Body("clientservice.php", PollQuery(alice, kShanwick, UploadOf(100)))).front(),
              "LIST||CORVEL||SHANWICK TRACK C||");

    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    EXPECT_EQ(Body("handoff.php", Query({{"handoff", HandoffMessageFor(kGander, kShanwick, "BAW9")}, {"auth", alice}})),
              "ERROR||Handoff sender is not your facility SHANWICK TRACK C||\n")
        << "forged sender";
    EXPECT_EQ(Body("handoff.php", Query({{"handoff", message}, {"auth", alice}})), "RXOK||\n");

    RestartHost();  // acknowledged, not yet delivered
    // The acknowledged handoff survived the restart and is offered from the reopened database.
    EXPECT_THAT(HandoffLines(Body("clientservice.php", PollQuery(bob, kGander))), ElementsAre(message));
    RestartHost();  // waits for the reply to have been read before it stops
    EXPECT_THAT(HandoffLines(Body("clientservice.php", PollQuery(bob, kGander))), ElementsAre());
}

TEST_P(HttpTest, HandoffReplyDroppedByTheWorkstationIsDeliveredAgain) {
    const std::string alice = TokenOf(SignOn("alice", kShanwick));
    const std::string bob = TokenOf(SignOn("bob", kGander));
    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    ASSERT_EQ(Body("handoff.php", Query({{"handoff", message}, {"auth", alice}})), "RXOK||\n");

    // Raw bytes, so RawExchange can reset the connection once the reply has arrived.
    const std::string request =
        "GET /Corvel/cgi-php/clientservice.php?" + PollQuery(bob, kGander) + " HTTP/1.1\r\nHost: h\r\n\r\n";
    EXPECT_THAT(RawExchange(server->Port(), request, /*reset=*/true), HasSubstr(message));
    RestartHost();  // the reset has been seen once the server has stopped
    // The reset reply counts as undelivered, so the handoff is offered again.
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
    // The search ignores letter case. The position is shown in degrees and whole minutes: 0.49191
    // × 60 ≈ 29.5 gives 30, and 0.80034 × 60 ≈ 48.0 gives 48.
    EXPECT_EQ(Body("search.php", "callsign=dal48"), "DAL48::::::H/A339/L::::34000::EBBR/KJFK::::::5230N 05948W::\n");
    // An unknown callsign is echoed back in the NOT FOUND reply.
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
    // Each raw exchange uses its own connection and checks only the status line.
    for (const Case& c : cases) EXPECT_THAT(RawExchange(server->Port(), c.bytes), StartsWith(c.statusLine)) << c.name;

    const httplib::Result huge = Get("search.php", "callsign=" + std::string(300 * 1024, 'A'));
    // 300 KiB of query is over the 256 KiB head limit set in the constructor. The server either
    // answers 431 or closes while the client is still sending.
    EXPECT_TRUE(!huge || huge->status == 431) << "refused, or cut off while still sending";
    EXPECT_EQ(Body("search.php", "callsign=%ZZ"), "ERROR||Malformed escape in query||\n");
    EXPECT_EQ(Body("search.php", "callsign=BAW1"), "NOT FOUND::BAW1::\n") << "still serving";
}

// A full table of 1000 flights, each as long as the host takes a flight, every byte of it
// one that the workstation percent-encodes: the longest poll a workstation can send.
std::string LargestUpload() {
    std::string record;
    // 16 fields of two-byte é: 15 × 63 × 2 + 64 × 2 = 2018 bytes, plus 15 two-byte separators,
    // makes a 2048-byte record.
    for (int field = 0; field < 16; ++field) {
        if (field > 0) record += "||";
        for (int i = 0; i < (field < 15 ? 63 : 64); ++i) record += "\xC3\xA9";  // é
    }
    std::string upload;
    // Each record is followed by "::", so 1000 × 2050 = 2 050 000 bytes.
    for (int flight = 0; flight < 1000; ++flight) upload += record + "::";
    return upload;
}

TEST_P(HttpTest, PollWithTheLargestUploadIsTakenAndOneJustOverIsAnsweredWithAnError) {
    // Restarted with default options to drop the 256 KiB head limit, since percent-encoding turns
    // each byte of this upload into three bytes of URL.
    server->Stop();
    options = ServerOptions{};
    options.port = 0;
    StartServer();
    const std::string alice = TokenOf(SignOn("alice", kShanwick));
    const std::string largest = LargestUpload();
    ASSERT_EQ(largest.size(), rules::kUpload.maxBytes) << "the test's upload is the largest the host takes";

    const httplib::Result taken = Get("clientservice.php", PollQuery(alice, kShanwick, largest));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->status, 200);
    EXPECT_EQ(Lines(taken->body).front(), "LIST||SHANWICK TRACK C||");

    // One more é and "::" take ufds past the limit; the refusal is a 200 reply, not an HTTP error.
    const httplib::Result over = Get("clientservice.php", PollQuery(alice, kShanwick, largest + "\xC3\xA9::"));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->status, 200) << "a refusal the workstation reads";
    EXPECT_EQ(over->body, "ERROR||ufds too long||\n");
}

TEST_P(HttpTest, KeepAliveServesSeveralRequestsOnOneConnection) {
    // With keep-alive the three requests can share one connection.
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
    Result<std::unique_ptr<TlsContext>> loaded = TlsContext::Load(identity.certificate, identity.key);
    ASSERT_TRUE(loaded) << loaded.reason();
    // tls lives to the end of the test and is only lent to the server by pointer.
    const std::unique_ptr<TlsContext> tls = std::move(loaded).value();
    server->Stop();
    StartServer(tls.get());

    httplib::SSLClient client("127.0.0.1", server->Port());
    // The identity is self-signed, so certificate checks are off.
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
    // The server is restarted and polled on a new connection: nothing is offered, so the earlier
    // read settled the handoff.
    StartServer(tls.get());
    httplib::SSLClient again("127.0.0.1", server->Port());
    again.enable_server_certificate_verification(false);
    const httplib::Result after = again.Get(("/Corvel/cgi-php/clientservice.php?" + PollQuery(bob, kGander)).c_str());
    ASSERT_TRUE(after);
    EXPECT_THAT(HandoffLines(after->body), ElementsAre()) << "read over TLS counts as delivered";
}

// Runs every HTTP test against both engines.
INSTANTIATE_TEST_SUITE_P(Engines, HttpTest, kBothEngines, EngineName);

}  // namespace
}  // namespace skua::server::test
