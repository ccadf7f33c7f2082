// Host instances sharing one PostgreSQL database, as they do behind a layer-4 load
// balancer: a workstation may reach any of them with any request, and they serve it as
// one host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "loopback_host.h"

namespace skua::server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// The two facility ids the tests sign on at; once both controllers are signed on, every LIST reply
// below carries both names.
constexpr const char* kShanwick = "SHANWICK TRACK C";
constexpr const char* kGander = "CORVEL";

// Filters a reply down to its HANDOFF lines, so a test can count or compare the handoffs offered
// whatever other lines the poll carries.
std::vector<std::string> HandoffLines(const Response& reply) {
    std::vector<std::string> lines = Lines(reply.body);
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("HANDOFF||"); });
    return lines;
}

// Two host fixtures, the second built from the first so both serve one PostgreSQL store; alice is
// signed on through the first, bob through the second.
class SharedDatabaseTest : public ::testing::Test {
protected:
    // Controllers are added through the first instance only, so the second can sign bob on only if
    // it reads the same accounts.
    SharedDatabaseTest() {
        first.AddController("alice");
        first.AddController("bob");
        second = std::make_unique<HostFixture>(first, "second:8088");
        alice = first.TokenFor("alice", kShanwick);
        bob = second->TokenFor("bob", kGander);
    }
    // Each instance keeps its own clock, so both are moved together; otherwise they would disagree
    // about when an offer has timed out.
    void AdvanceSeconds(std::int64_t seconds) {
        first.clock.AdvanceSeconds(seconds);
        second->clock.AdvanceSeconds(seconds);
    }
    HostFixture first{Engine::Postgres};
    std::unique_ptr<HostFixture> second;
    std::string alice;
    std::string bob;
};

// carol was never added, so the second instance must refuse her like any unknown name.
TEST_F(SharedDatabaseTest, ASignOnThroughOneInstanceIsServedByTheOther) {
    ASSERT_FALSE(alice.empty());
    EXPECT_EQ(second->Poll(alice, kShanwick).body, "LIST||CORVEL||SHANWICK TRACK C||\n");
    EXPECT_EQ(first.Poll(bob, kGander).body, "LIST||CORVEL||SHANWICK TRACK C||\n");
    EXPECT_EQ(second->SignOn("carol", kGander).body, "ERROR||Name or password not accepted||\n");
}

// While the second instance's offer is unsettled a poll through the first gets nothing; once it is
// settled, neither instance offers it again.
TEST_F(SharedDatabaseTest, AHandoffThroughOneInstanceIsDeliveredExactlyOnceThroughTheOther) {
    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    EXPECT_EQ(first.Handoff(alice, message).body, "RXOK||\n");
    Response offered = second->Poll(bob, kGander);
    EXPECT_THAT(HandoffLines(offered), ElementsAre(message));
    EXPECT_TRUE(HandoffLines(first.Poll(bob, kGander)).empty()) << "never offered by two instances at once";
    // Settling the earlier reply's delivery marks the handoff delivered in the shared store.
    offered.onDelivered(true);
    EXPECT_TRUE(HandoffLines(first.Poll(bob, kGander)).empty());
    EXPECT_TRUE(HandoffLines(second->Poll(bob, kGander)).empty());
}

// A restart of the second instance must not free the offer the first still holds; only the first's
// own restart releases it for another poll.
TEST_F(SharedDatabaseTest, AStartingInstanceReleasesItsOwnOffersAndNoOther) {
    EXPECT_EQ(first.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW123")).body, "RXOK||\n");
    Response outstanding = first.Poll(bob, kGander);
    ASSERT_EQ(HandoffLines(outstanding).size(), 1u);
    second->Restart();
    EXPECT_TRUE(HandoffLines(second->Poll(bob, kGander)).empty()) << "the first instance may still settle it";
    // Dropping the callback leaves nothing that can settle the offer, as if its instance had died.
    outstanding.onDelivered = nullptr;  // the first instance dies before it settles
    first.Restart();
    Response again = second->Poll(bob, kGander);
    EXPECT_EQ(HandoffLines(again).size(), 1u);
    again.onDelivered(true);
    EXPECT_TRUE(HandoffLines(first.Poll(bob, kGander)).empty());
}

// The first instance offers the handoff and never settles it; with timeout T, a poll through the
// second at T-1 seconds gets nothing and at T+1 gets it again.
TEST_F(SharedDatabaseTest, OffersOfAnInstanceThatStoppedAnsweringWaitAgainAfterTheTimeOut) {
    EXPECT_EQ(first.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW123")).body, "RXOK||\n");
    ASSERT_EQ(HandoffLines(first.Poll(bob, kGander)).size(), 1u);  // never settled: the instance hangs
    // One second short of the timeout.
    AdvanceSeconds(HostConfig{}.offerTimeoutSeconds - 1);
    EXPECT_TRUE(HandoffLines(second->Poll(bob, kGander)).empty());
    // Now one second past the timeout.
    AdvanceSeconds(2);
    Response again = second->Poll(bob, kGander);
    EXPECT_EQ(HandoffLines(again).size(), 1u);
    again.onDelivered(true);
    EXPECT_TRUE(HandoffLines(second->Poll(bob, kGander)).empty());
}

// Five wrong passwords through each instance, ten in all, trip the limit on both, so the count is
// kept in the shared store and not per instance; even the sign-on with the fixture's own password
// is then refused.
TEST_F(SharedDatabaseTest, FailedSignOnsAreCountedOnceForEveryInstance) {
    for (int i = 0; i < 5; ++i) {
        first.SignOn("alice", kShanwick, "guess" + std::to_string(i));
        second->SignOn("alice", kShanwick, "other" + std::to_string(i));
    }
    EXPECT_EQ(first.SignOn("alice", kShanwick).body, "ERROR||Too many failed sign-ons: try again later||\n");
    EXPECT_EQ(second->SignOn("alice", kShanwick).body, "ERROR||Too many failed sign-ons: try again later||\n");
}

// After the database connections are dropped, the next poll must get a 503 whose body is not an
// ERROR line, and the host must reconnect within twenty more polls.
TEST(LostDatabase, RequestsAreAnsweredWithServiceUnavailableUntilTheHostHasConnectedAgain) {
    LoopbackHost host(Engine::Postgres);
    host.AddController("alice");
    const std::string token = host.TokenFor("alice", kShanwick);
    ASSERT_EQ(host.Poll(token, kShanwick).status, 200);

    host.database().DropConnections();
    const Response lost = host.Poll(token, kShanwick);
    EXPECT_EQ(lost.status, 503);
    EXPECT_THAT(lost.body, Not(StartsWith("ERROR"))) << "an error reply would sign the controller off";
    // Seeded with the lost reply so the loop polls at least once and stops at the first 200.
    Response served = lost;
    for (int attempt = 0; attempt < 20 && served.status != 200; ++attempt) served = host.Poll(token, kShanwick);
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, "LIST||SHANWICK TRACK C||\n");
    // The loss is also written to the host's log.
    EXPECT_THAT(host.LogLines(), Contains(StartsWith("Database out of reach")));
}

}  // namespace
}  // namespace skua::server::test
