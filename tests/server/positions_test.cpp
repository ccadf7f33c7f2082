// The network's positions asked for by signed-on workstations: the checks a poll makes,
// one request every few seconds per session, and each pilot named with the facility whose
// latest upload holds it, the same through every instance on a shared database.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "feed/route_entries.h"
#include "host_fixture.h"
#include "loopback_host.h"
#include "store/sessions.h"
#include "wire/positions_protocol.h"
#include "wire/service_protocol.h"

namespace skua::server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::StartsWith;

// The constant is named kGander but holds "CORVEL"; the tests' messages refer to it as CORVEL.
constexpr const char* kShanwick = "SHANWICK TRACK C";
constexpr const char* kGander = "CORVEL";

// The tests' feed: DAL48, HPAL, KLM702 and N225N inside the North Atlantic box, AAL50 and
// QFA73 outside it.
PilotIndex FixturePilots() {
    // SKUA_SERVER_TEST_DATA gives the test data directory; the whole feed file is read into a
    // string.
    std::ifstream file(std::string(SKUA_SERVER_TEST_DATA) + "/network-feed-v3.json");
    std::ostringstream text;
    text << file.rdbuf();
    PilotIndex pilots;
    EXPECT_TRUE(ReadNetworkFeed(text.str(), pilots));
    // Every flight plan resolves to the same entry, MALOT with a crossing, so flights differ only
    // in whether they have a plan.
    RouteEntries entries([](std::string_view) { return RouteEntry{"MALOT", true, 53, -15}; });
    pilots.SetBoxPositions(BoxPositions(pilots, &entries));
    return pilots;
}

// An upload of flights with these callsigns, as the workstation sends it.
std::string UploadHolding(const std::vector<std::string>& callsigns) {
    std::string upload;
    for (const std::string& callsign : callsigns)
        upload += callsign + "||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||RESNO NETKI DOGAL||C||AB-CD||"
                             "EGLL/KJFK||B744||notes::";
    return upload;
}

std::string PositionsQuery(const std::string& token) { return Query({{std::string(query_keys::kToken), token}}); }

// Each pilot of a positions reply with its holder, or the reason it was refused.
std::vector<std::pair<std::string, std::string>> HoldersIn(HostFixture& host, const std::string& token) {
    const Result<PositionsReply> reply =
        ReadPositionsReply(host.Get(std::string(scripts::kPositions), PositionsQuery(token)).body);
    // A refused reply becomes one pair, "refused" with its reason, so a matcher can compare it
    // like the holders.
    if (!reply) return {{"refused", reply.reason()}};
    std::vector<std::pair<std::string, std::string>> holders;
    for (const NetworkPosition& pilot : reply->pilots) holders.emplace_back(pilot.callsign, pilot.holder);
    return holders;
}

class PositionsTest : public ::testing::TestWithParam<Engine> {
protected:
    // The `host` member is built before this body runs, so controllers can be added to it here.
    PositionsTest() {
        host.AddController("alice");
        host.AddController("bob");
        host.pilots = FixturePilots();
    }
    LoopbackHost host{GetParam()};
};

TEST_P(PositionsTest, TheRequestIsCheckedAsAPollIs) {
    const std::string alice = host.TokenFor("alice", kShanwick);
    const std::string bob = host.TokenFor("bob", kGander);
    {
        // The kill is requested for CORVEL, where bob is signed on, at the fixture's clock time;
        // alice at SHANWICK is untouched.
        Transaction tx = host.db->Begin();
        RequestKill(tx, kGander, host.clock.NowSeconds());
        tx.Commit();
    }
    // The cases share one clock and one session state and run in order. The 0, 4 and 1 second
    // advances put the fourth live request exactly 5 s after the first accepted one; the refused
    // requests in between do not restart the wait.
    struct Case {
        const char* what;
        std::string token;
        int advanceSeconds;
        std::string reply;
    } cases[] = {
        {"no token", "", 0, "ERROR||auth missing||\n"},
        {"a token never issued", std::string(48, 'a'), 0, "ERROR||Not signed on, or the sign-on has expired: sign on again||\n"},
        {"a killed session", bob, 0, "ERROR||Disconnected by the operator||\n"},
        {"a live session", alice, 0, ""},
        {"again at once", alice, 0, "ERROR||Positions asked for too often: at most once every 5 seconds||\n"},
        {"again 4 s later", alice, 4, "ERROR||Positions asked for too often: at most once every 5 seconds||\n"},
        {"again 5 s after the first", alice, 1, ""},
        {"an expired session", alice, 3600, "ERROR||Not signed on, or the sign-on has expired: sign on again||\n"},
    };
    for (const Case& c : cases) {
        host.clock.AdvanceSeconds(c.advanceSeconds);
        const Response reply = host.Get(std::string(scripts::kPositions), PositionsQuery(c.token));
        // Refusals also come back as status 200; only the body tells them apart.
        EXPECT_EQ(reply.status, 200) << c.what;
        // An empty expected reply means an accepted request, checked by its first line with the
        // feed time.
        if (c.reply.empty())
            EXPECT_THAT(reply.body, StartsWith("POSITIONS||1708471191||\n")) << c.what;
        else
            EXPECT_EQ(reply.body, c.reply) << c.what;
    }
}

TEST_P(PositionsTest, PilotsInTheBoxWithTheirFeedValues) {
    const Result<PositionsReply> reply = ReadPositionsReply(
        host.Get(std::string(scripts::kPositions), PositionsQuery(host.TokenFor("alice", kShanwick))).body);
    ASSERT_TRUE(reply) << reply.reason();
    EXPECT_EQ(reply->feedTime, 1708471191);  // 2024-02-20T23:19:51.9474401Z
    std::vector<std::string> callsigns;
    for (const NetworkPosition& pilot : reply->pilots) callsigns.push_back(pilot.callsign);
    EXPECT_THAT(callsigns, ElementsAre("DAL48", "HPAL", "KLM702", "N225N")) << "AAL50 and QFA73 are outside";
    // Index 2 is KLM702, by the order checked just above.
    const NetworkPosition& klm = reply->pilots[2];
    EXPECT_NEAR(klm.latDeg, 48.38466, 1e-4);
    EXPECT_NEAR(klm.lonDeg, -11.10335, 1e-4);
    EXPECT_EQ(klm.altitudeFt, 35099);
    EXPECT_EQ(klm.groundSpeedKt, 473);
    EXPECT_EQ(klm.headingDeg, 44);
    EXPECT_EQ(klm.positionTime, 1708471187);  // 2024-02-20T23:19:47.1991501Z
    EXPECT_EQ(klm.entryPoint, "MALOT");
    EXPECT_TRUE(klm.hasCrossing);
    EXPECT_EQ(reply->pilots[1].entryPoint, "") << "HPAL has no flight plan";
}

TEST_P(PositionsTest, EachPilotNamesTheFirstFacilityOnLineThatHoldsIt) {
    const std::string alice = host.TokenFor("alice", kShanwick);
    const std::string bob = host.TokenFor("bob", kGander);
    // Alice holds " klm702 ", DAL48, and BAW1; BAW1 is not in the feed's box, so it never shows up
    // among the pilots.
    ASSERT_EQ(host.Poll(alice, kShanwick, UploadHolding({" klm702 ", "DAL48", "BAW1"})).body.substr(0, 4), "LIST");
    // "N225 N" has a space inside the callsign, so trimming does not make it match N225N, which
    // stays unheld.
    ASSERT_EQ(host.Poll(bob, kGander, UploadHolding({"DAL48", "N225 N"})).body.substr(0, 4), "LIST");
    EXPECT_THAT(HoldersIn(host, alice), ElementsAre(Pair("DAL48", kGander), Pair("HPAL", ""),
                                                    Pair("KLM702", kShanwick), Pair("N225N", "")))
        << "CORVEL comes before SHANWICK; a callsign is matched trimmed and in upper case";

    // Bob goes quiet: after three minutes he is no longer on line, and holds nothing.
    host.clock.AdvanceSeconds(181);
    // Alice's poll keeps her on line and replaces her holdings. The positions request right after
    // it is 181 s after the last one, so it is allowed.
    host.Poll(alice, kShanwick, UploadHolding({"KLM702", "DAL48"}));
    EXPECT_THAT(HoldersIn(host, alice), ElementsAre(Pair("DAL48", kShanwick), Pair("HPAL", ""),
                                                    Pair("KLM702", kShanwick), Pair("N225N", "")));
    // The next upload is what holds: DAL48 handed on.
    host.clock.AdvanceSeconds(5);
    host.Poll(alice, kShanwick, UploadHolding({"KLM702"}));
    const Result<PositionsReply> reply =
        ReadPositionsReply(host.Get(std::string(scripts::kPositions), PositionsQuery(alice)).body);
    ASSERT_TRUE(reply) << reply.reason();
    // Index 0 is DAL48, which alice's last upload dropped.
    EXPECT_EQ(reply->pilots[0].holder, "");
    EXPECT_EQ(reply->pilots[0].entryPoint, "MALOT") << "nobody holds it: its entry is given";
    EXPECT_EQ(reply->pilots[2].holder, kShanwick);
    EXPECT_EQ(reply->pilots[2].entryPoint, "") << "a held flight's entry is its controller's";
    EXPECT_FALSE(reply->pilots[2].hasCrossing);
}

TEST_P(PositionsTest, BeforeTheFirstFeedReadThereIsNoPilot) {
    // An empty index stands for a host that has not yet read any feed.
    host.pilots = PilotIndex();
    const Result<PositionsReply> reply = ReadPositionsReply(
        host.Get(std::string(scripts::kPositions), PositionsQuery(host.TokenFor("alice", kShanwick))).body);
    ASSERT_TRUE(reply) << reply.reason();
    EXPECT_EQ(reply->feedTime, 0);
    EXPECT_TRUE(reply->pilots.empty());
}

// Every PositionsTest runs once per engine, named by EngineName.
INSTANTIATE_TEST_SUITE_P(Engines, PositionsTest, kBothEngines, EngineName);

TEST(SharedDatabasePositions, EveryInstanceNamesTheSameHoldersAndKeepsOneTurnPerSession) {
    // Postgres backs the instance here, since the second instance works on this same database.
    HostFixture first{Engine::Postgres};
    first.AddController("alice");
    first.AddController("bob");
    first.pilots = FixturePilots();
    // The second instance is built from the first and shares its database. Its pilot index is its
    // own, so the feed is copied into it.
    HostFixture second(first, "second:8088");
    second.pilots = first.pilots;
    const std::string alice = first.TokenFor("alice", kShanwick);
    // Bob signs on through the second instance, so his holdings are written by a different
    // instance than alice's.
    const std::string bob = second.TokenFor("bob", kGander);
    first.Poll(alice, kShanwick, UploadHolding({"KLM702"}));
    second.Poll(bob, kGander, UploadHolding({"DAL48"}));
    const auto expected = ElementsAre(Pair("DAL48", kGander), Pair("HPAL", ""), Pair("KLM702", kShanwick),
                                      Pair("N225N", ""));
    EXPECT_THAT(HoldersIn(first, alice), expected);
    EXPECT_THAT(HoldersIn(second, bob), expected);
    // Alice's request through the first instance came just before this one, with no clock advance.
    // The second instance refuses it, because the turn is stored per session in the shared
    // database.
    EXPECT_THAT(HoldersIn(second, alice),
                ElementsAre(Pair("refused", "Positions asked for too often: at most once every 5 seconds")))
        << "the turn is the session's, whichever instance it asks";
}

}  // namespace
}  // namespace skua::server::test
