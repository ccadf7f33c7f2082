// Rules that hold one account to its share, on every request and on both engines, also
// when two host instances share the database: at most three facilities, no way back to a
// facility the operator disconnected it from for a while, a new password ending the old
// sessions, one live session per facility and queue limits that hold under races.
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "store/handoff_queue.h"
#include "store/sessions.h"
#include "wire/facility_ids.h"

namespace skua::server::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Counts the rows whose given column equals `value` and that are not ended, not marked to be
// killed, and expire after the fixture clock's current second. The column name is spliced into the
// SQL text and only the value is bound. The function returns -1 when the query yields no row.
int LiveSessions(HostFixture& host, const std::string& column, const std::string& value) {
    Transaction tx = host.db->Begin();
    Statement s = tx.Prepare("SELECT count(*) FROM sessions WHERE " + column +
                             " = ?1 AND ended = 0 AND kill_requested = 0 AND expires_at > ?2");
    s.Bind(1, value).Bind(2, host.clock.NowSeconds());
    return s.Step() ? static_cast<int>(s.Int(0)) : -1;
}

// Each test gets a fresh host on the engine it is instantiated with, and alice and bob are
// registered before the test body runs.
class AccountShareTest : public ::testing::TestWithParam<Engine> {
protected:
    AccountShareTest() : host(GetParam()) {
        for (const char* name : {"alice", "bob"}) host.AddController(name);
    }
    HostFixture host;
};

// Nine sign-ons by one controller at nine different facilities. The test checks that the live
// count never passes three, and that exactly the six oldest sessions are told to end.
TEST_P(AccountShareTest, AnAccountNeverHoldsAFourthFacilityWhetherItsSessionsAreSilentOrNot) {
    const std::vector<std::string> ids = AllFacilityIds();
    std::vector<std::string> tokens;
    // Going quiet for more than the on-line window between sign-ons no longer frees a place.
    for (int i = 0; i < 9; ++i) {
        tokens.push_back(host.TokenFor("alice", ids[static_cast<std::size_t>(i)]));
        ASSERT_FALSE(tokens.back().empty()) << ids[static_cast<std::size_t>(i)];
        EXPECT_LE(LiveSessions(host, "controller", "alice"), 3) << "after signing on at " << ids[static_cast<std::size_t>(i)];
        // Each step moves the fixture clock 181 seconds. By the next sign-on, every earlier
        // session has been silent at least that long, and the limit must still hold.
        host.clock.AdvanceSeconds(181);
    }
    // The oldest sessions hear KILL at their next poll; the three newest go on.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(host.Poll(tokens[static_cast<std::size_t>(i)], ids[static_cast<std::size_t>(i)]).body.starts_with("KILL||"), i < 6)
            << ids[static_cast<std::size_t>(i)];
    // bob can take ids[0] because alice's session there was the first to be pushed out.
    EXPECT_THAT(host.SignOn("bob", ids[0]).body, StartsWith("AUTH||")) << "a facility alice left";
}

TEST_P(AccountShareTest, AControllerTheOperatorDisconnectedWaitsOutTheBanAtThatFacilityOnly) {
    constexpr const char* kShanwick = "SHANWICK TRACK C";
    host.TokenFor("alice", kShanwick);
    {
        Transaction tx = host.db->Begin();
        // The ban runs from now to ten minutes on. The cases below at 0 and 540 seconds fall
        // inside it. The case at exactly 600 seconds is expected to sign on, so the end instant no
        // longer blocks.
        BanFromFacility(tx, kShanwick, host.clock.NowSeconds(), host.clock.NowSeconds() + 10 * 60);
        // Marks the live session at the facility to be killed. That is alice's session from
        // TokenFor above.
        RequestKill(tx, kShanwick, host.clock.NowSeconds());
        tx.Commit();
    }
    struct Case {
        const char* name;
        const char* controller;
        const char* facility;
        int afterSeconds;
        bool signsOn;
    };
    const Case cases[] = {
        {"straight back", "alice", kShanwick, 0, false},
        {"nine minutes on", "alice", kShanwick, 9 * 60, false},
        {"at another facility", "alice", "CORVEL", 0, true},
        {"another controller there", "bob", kShanwick, 0, true},
        {"once the ban is over", "alice", kShanwick, 10 * 60, true},
    };
    // Each case sets the clock from this fixed instant rather than advancing it, so the cases'
    // times do not add up. "nine minutes on" runs at killedAt + 540000 ms.
    const std::int64_t killedAt = host.clock.nowMs;
    for (const Case& c : cases) {
        host.clock.nowMs = killedAt + c.afterSeconds * 1000;
        const std::string reply = host.SignOn(c.controller, c.facility).body;
        EXPECT_EQ(reply.starts_with("AUTH||"), c.signsOn) << c.name << ": " << reply;
        if (!c.signsOn) {
            EXPECT_THAT(reply, HasSubstr("by the operator")) << c.name;
        } else {  // leaves the facility free for the next case
            Transaction tx = host.db->Begin();
            // Ends every session in the table, not only the one just made, so no earlier case's
            // session can block a later one.
            tx.Prepare("UPDATE sessions SET ended = 1").Run();
            tx.Commit();
        }
    }
}

TEST_P(AccountShareTest, ANewPasswordEndsTheControllersSessions) {
    const std::string alice = host.TokenFor("alice", "CORVEL");
    const std::string bob = host.TokenFor("bob", "SANTA MARIA");
    // Registering alice again with another password must drop her CORVEL session while bob's
    // session stays.
    host.AddController("alice", "a new password");
    EXPECT_THAT(host.Poll(alice, "CORVEL").body, StartsWith("ERROR||Not signed on"));
    EXPECT_THAT(host.Poll(bob, "SANTA MARIA").body, StartsWith("LIST||")) << "another controller";
}

TEST_P(AccountShareTest, SignOnsAtOneFacilityThroughTwoInstancesAtOnceLeaveOneSession) {
    // The second fixture is built from the first and shares its database, so the two threads below
    // race through separate host instances on the same rows.
    HostFixture second(host, "second");
    const std::vector<std::string> ids = AllFacilityIds();
    // Each round uses a fresh facility, so AllFacilityIds must return at least twenty ids. Both
    // futures are read before the round ends, which keeps `facility`, captured by reference,
    // alive.
    for (std::size_t round = 0; round < 20; ++round) {
        const std::string facility = ids[round];
        auto first = std::async(std::launch::async, [&] { return host.SignOn("alice", facility).body; });
        auto other = std::async(std::launch::async, [&] { return second.SignOn("bob", facility).body; });
        const int signedOn = static_cast<int>(first.get().starts_with("AUTH||")) +
                             static_cast<int>(other.get().starts_with("AUTH||"));
        // Exactly one of the two simultaneous sign-ons may win, and the database must show one
        // live session there, not two.
        EXPECT_EQ(signedOn, 1) << facility;
        EXPECT_EQ(LiveSessions(host, "facility", facility), 1) << facility;
        // Each sign-on here ends one of alice's or bob's earlier sessions beyond three.
    }
}

// Rate limits are set high so that 40 quick handoffs are held back only by the waiting limit of 10
// per receiver.
HostConfig TenWaiting() {
    HostConfig config;
    config.waitingHandoffsPerReceiver = 10;
    config.handoffsPerSecond = 1000;
    config.handoffBurst = 1000;
    config.requestsPerSecond = 1000;
    config.requestBurst = 1000;
    return config;
}

TEST(AccountShareRaces, AReceiversHandoffQueueLimitHoldsUnderRacesThroughTwoInstances) {
    HostFixture first(Engine::Postgres, TenWaiting());
    HostFixture second(first, "second");
    first.AddController("alice");
    first.AddController("bob");
    const std::string alice = first.TokenFor("alice", "SHANWICK");
    first.TokenFor("bob", "CORVEL");
    std::vector<std::future<std::string>> handoffs;
    // Even-numbered handoffs go through the first instance and odd-numbered ones through the
    // second. Each uses a distinct callsign, BAW0 to BAW39, so no two are duplicates.
    for (int i = 0; i < 40; ++i) {
        HostFixture& through = i % 2 == 0 ? first : second;
        handoffs.push_back(std::async(std::launch::async, [&through, &alice, i] {
            return through.Handoff(alice, HandoffMessageFor("SHANWICK", "CORVEL", "BAW" + std::to_string(i))).body;
        }));
    }
    int acknowledged = 0;
    // Only the exact reply "RXOK||\n" counts as accepted. Refused handoffs add nothing.
    for (auto& handoff : handoffs) acknowledged += handoff.get() == "RXOK||\n" ? 1 : 0;
    Transaction tx = first.db->Begin();
    // Of 40 attempts, both the stored waiting count and the accepted count must come to exactly
    // the limit of 10.
    EXPECT_EQ(HandoffsWaitingFor(tx, "CORVEL", 0), 10);
    EXPECT_EQ(acknowledged, 10);
}

// Runs every AccountShareTest on both engines, with "Sqlite" or "Postgres" in the test names.
INSTANTIATE_TEST_SUITE_P(Engines, AccountShareTest, kBothEngines, EngineName);

}  // namespace
}  // namespace skua::server::test
