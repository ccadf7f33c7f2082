// The host's services driven without sockets: sign-on, access tokens, polls, handoffs
// and their delivery, forced disconnects and limits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "store/handoff_queue.h"
#include "store/sessions.h"

namespace skua::server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* kShanwick = "SHANWICK TRACK C";
constexpr const char* kGander = "CORVEL";

// Every test runs once per storage engine. Before each one, alice and bob are added with the
// default password, and nobody is signed on yet.
class HostTest : public ::testing::TestWithParam<Engine> {
protected:
    HostTest() {
        host.AddController("alice");
        host.AddController("bob");
    }
    // Built before the constructor body runs, so AddController already has a database to write to.
    HostFixture host{GetParam()};
};

TEST_P(HostTest, SignOnGivesTokenAndControllersOnLine) {
    // A fresh sign-on answers with the token line, then a LIST line that so far names only the
    // signer's own facility.
    const auto lines = Lines(host.SignOn("alice", kShanwick).body);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], StartsWith("AUTH||"));
    // 6 for "AUTH||", 48 token characters, 2 for the closing "||".
    EXPECT_EQ(lines[0].size(), 6u + 48u + 2u);
    EXPECT_EQ(lines[1], "LIST||SHANWICK TRACK C||");
}

TEST_P(HostTest, SignOnRefusals) {
    struct Case {
        const char* name;
        const char* user;
        const char* password;
        const char* version;
        const char* reply;
    };
    // An unknown name gets the same text as a wrong password, so the reply does not tell which
    // names exist. A missing password is reported by its field name.
    const Case cases[] = {
        {"wrong password", "alice", "granite", "1.1.309", "ERROR||Name or password not accepted||\n"},
        {"unknown name, same text", "mallory", "pebble", "1.1.309", "ERROR||Name or password not accepted||\n"},
        {"no password", "alice", "", "1.1.309", "ERROR||pass missing||\n"},
        {"version not understood", "alice", "pebble", "1.1", "ERROR||Program version not understood||\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host.SignOn(c.user, kShanwick, c.password, c.version).body, c.reply) << c.name;
}

TEST_P(HostTest, OlderProgramIsToldOfTheNewVersionAtSignOn) {
    // 1.1.308 is older than 1.1.309 and gets an extra VERSION line last; 1.2.0 is newer and gets
    // only the token and LIST lines.
    EXPECT_EQ(Lines(host.SignOn("alice", kShanwick, "pebble", "1.1.308").body).back(), "VERSION||1.1.309||");
    EXPECT_EQ(Lines(host.SignOn("alice", kShanwick, "pebble", "1.2.0").body).size(), 2u);
}

TEST_P(HostTest, RepeatedFailedSignOnsAreRefusedEvenWithTheRightPassword) {
    // Ten wrong passwords, all from the fixture's single source address.
    for (int i = 0; i < 10; ++i) host.SignOn("alice", kShanwick, "guess" + std::to_string(i));
    EXPECT_EQ(host.SignOn("alice", kShanwick).body, "ERROR||Too many failed sign-ons: try again later||\n");
    // bob comes from the same source address, so the lock is not on the address alone.
    EXPECT_THAT(host.SignOn("bob", kGander).body, StartsWith("AUTH||")) << "another name from another address";
    // Fifteen minutes later the right password is taken again.
    host.clock.AdvanceSeconds(15 * 60);
    EXPECT_THAT(host.SignOn("alice", kShanwick).body, StartsWith("AUTH||"));
}

TEST_P(HostTest, FacilityHeldByAnotherControllerIsRefusedUntilTheyGoQuiet) {
    host.TokenFor("alice", kShanwick);
    // A second controller is refused while alice's sign-on is fresh, but alice herself may sign on
    // again.
    EXPECT_EQ(host.SignOn("bob", kShanwick).body, "ERROR||SHANWICK TRACK C is signed on by another controller||\n");
    EXPECT_THAT(host.SignOn("alice", kShanwick).body, StartsWith("AUTH||")) << "the same controller again";
    // 181 seconds is one past three minutes, the same quiet span after which a facility drops out
    // of LIST.
    host.clock.AdvanceSeconds(181);
    EXPECT_THAT(host.SignOn("bob", kShanwick).body, StartsWith("AUTH||"));
}

TEST_P(HostTest, PollNeedsTheLiveTokenOfItsFacility) {
    const std::string token = host.TokenFor("alice", kShanwick);
    // The token is checked against fcid. The right facility gives the LIST and another facility an
    // error. A made-up token gets "Not signed on", and an empty one a missing-field error.
    EXPECT_EQ(host.Poll(token, kShanwick).body, "LIST||SHANWICK TRACK C||\n");
    EXPECT_EQ(host.Poll(token, kGander).body, "ERROR||Access token belongs to another facility||\n");
    EXPECT_THAT(host.Poll("0123456789abcdef", kShanwick).body, StartsWith("ERROR||Not signed on"));
    EXPECT_EQ(host.Poll("", kShanwick).body, "ERROR||auth missing||\n");

    // A second sign-on by the same controller voids the first token.
    const std::string newer = host.TokenFor("alice", kShanwick);
    EXPECT_THAT(host.Poll(token, kShanwick).body, StartsWith("ERROR||Not signed on")) << "replaced by a new sign-on";
    EXPECT_EQ(host.Poll(newer, kShanwick).body, "LIST||SHANWICK TRACK C||\n");
}

TEST_P(HostTest, TokenExpiresSixtyMinutesAfterSignOn) {
    const std::string token = host.TokenFor("alice", kShanwick);
    // Polling every minute does not extend the token. After 59 polls the clock stands at 3540 s,
    // and the next 60 s reach exactly 3600 s, where the token is refused.
    for (int minute = 1; minute < 60; ++minute) {
        host.clock.AdvanceSeconds(60);
        ASSERT_EQ(host.Poll(token, kShanwick).body, "LIST||SHANWICK TRACK C||\n") << minute;
    }
    host.clock.AdvanceSeconds(60);
    EXPECT_THAT(host.Poll(token, kShanwick).body, StartsWith("ERROR||Not signed on"));
}

TEST_P(HostTest, ListNamesFacilitiesHeardFromInTheLastThreeMinutes) {
    // Alice is heard at 0 s and bob at 100 s. At 181 s alice's sign-on is 181 s old and she drops
    // out of the LIST, and her poll brings her back.
    const std::string alice = host.TokenFor("alice", kShanwick);
    host.clock.AdvanceSeconds(100);
    const std::string bob = host.TokenFor("bob", kGander);
    EXPECT_EQ(Lines(host.Poll(bob, kGander).body).front(), "LIST||CORVEL||SHANWICK TRACK C||");
    host.clock.AdvanceSeconds(81);
    EXPECT_EQ(Lines(host.Poll(bob, kGander).body).front(), "LIST||CORVEL||");
    host.Poll(alice, kShanwick);
    EXPECT_EQ(Lines(host.Poll(bob, kGander).body).front(), "LIST||CORVEL||SHANWICK TRACK C||");
}

TEST_P(HostTest, UploadsOutsideTheLimitsAreRefused) {
    const std::string token = host.TokenFor("alice", kShanwick);
    // 1000 flights is the most an upload may hold; one more is refused as a whole.
    EXPECT_EQ(host.Poll(token, kShanwick, UploadOf(1000)).body, "LIST||SHANWICK TRACK C||\n");
    EXPECT_EQ(host.Poll(token, kShanwick, UploadOf(1001)).body,
              "ERROR||Flight upload holds more than 1000 flights||\n");
    // A malformed record is reported by its position, counting from 1.
    EXPECT_THAT(host.Poll(token, kShanwick, "BAW1||A::B||C::").body, StartsWith("ERROR||Flight 1 of the upload has"));
    // The line feed is refused although Query percent-encodes it, so the check applies to the
    // decoded value.
    EXPECT_EQ(host.Poll(token, kShanwick, UploadOf(1) + "X\nKILL||").body, "ERROR||ufds holds a control character||\n");
}

TEST_P(HostTest, RequestsPerTokenAreRateLimited) {
    const std::string token = host.TokenFor("alice", kShanwick);
    int refused = 0;
    // Thirty polls at one clock instant: the test expects 20 to pass and 10 to be refused.
    for (int i = 0; i < 30; ++i)
        if (host.Poll(token, kShanwick).body == "ERROR||Too many requests: slow down||\n") ++refused;
    EXPECT_EQ(refused, 10) << "a burst of 20 passes";
    // One second later a poll passes again.
    host.clock.AdvanceSeconds(1);
    EXPECT_EQ(host.Poll(token, kShanwick).body, "LIST||SHANWICK TRACK C||\n");
}

TEST_P(HostTest, OperatorKillDisconnectsAtTheNextPollAndEndsTheToken) {
    const std::string token = host.TokenFor("alice", kShanwick);
    {
        // The forced disconnect is requested straight in the database, outside the host; the test
        // expects RequestKill to report 1.
        Transaction tx = host.db->Begin();
        EXPECT_EQ(RequestKill(tx, kShanwick, host.clock.NowSeconds()), 1);
        tx.Commit();
    }
    // The next poll carries only KILL||, after which the token is dead; a fresh sign-on is not
    // affected.
    EXPECT_EQ(host.Poll(token, kShanwick).body, "KILL||\n");
    EXPECT_THAT(host.Poll(token, kShanwick).body, StartsWith("ERROR||Not signed on"));
    EXPECT_THAT(host.SignOn("alice", kShanwick).body, StartsWith("AUTH||")) << "a new sign-on is not killed";
}

// Both controllers are signed on at the same clock instant before each handoff test, and their
// tokens are kept for the test body.
class HandoffTest : public HostTest {
protected:
    HandoffTest() {
        alice = host.TokenFor("alice", kShanwick);
        bob = host.TokenFor("bob", kGander);
    }
    // Drops the first line, the LIST line, leaving the handoff lines of a poll reply.
    std::vector<std::string> HandoffLinesOf(const Response& reply) {
        std::vector<std::string> lines = Lines(reply.body);
        lines.erase(lines.begin());
        return lines;
    }
    std::string alice;
    std::string bob;
};

TEST_P(HandoffTest, AcceptedHandoffReachesTheReceiverUnchanged) {
    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    EXPECT_EQ(host.Handoff(alice, message).body, "RXOK||\n");
    // The receiver's poll carries the message byte for byte, and onDelivered(true) settles it so
    // the next poll offers nothing.
    Response reply = host.Poll(bob, kGander);
    EXPECT_THAT(HandoffLinesOf(reply), ElementsAre(message));
    ASSERT_TRUE(reply.onDelivered);
    reply.onDelivered(true);
    EXPECT_TRUE(HandoffLinesOf(host.Poll(bob, kGander)).empty());
}

TEST_P(HandoffTest, HandoffsTheHostCannotAcceptAreRefused) {
    host.clock.AdvanceSeconds(1);
    struct Case {
        const char* name;
        std::string token;
        std::string message;
        std::string reply;
    };
    const Case cases[] = {
        {"forged sender", alice, HandoffMessageFor(kGander, kGander, "BAW1"),
         "ERROR||Handoff sender is not your facility SHANWICK TRACK C||\n"},
        {"to itself", alice, HandoffMessageFor(kShanwick, kShanwick, "BAW1"),
         "ERROR||A flight cannot be handed off to its own facility||\n"},
        {"receiver not on line", alice, HandoffMessageFor(kShanwick, "SANTA MARIA", "BAW1"),
         "ERROR||SANTA MARIA is not on line||\n"},
        {"no token", "", HandoffMessageFor(kShanwick, kGander, "BAW1"), "ERROR||auth missing||\n"},
        {"unknown token", "feedface", HandoffMessageFor(kShanwick, kGander, "BAW1"),
         "ERROR||Not signed on, or the sign-on has expired: sign on again||\n"},
        {"20 fields", alice, "HANDOFF||SHANWICK TRACK C||CORVEL||BAW1||" + std::string(15 * 2, '|'),
         "ERROR||Handoff message has 20 fields instead of 21||\n"},
        {"line feed in a field", alice, HandoffMessageFor(kShanwick, kGander, "BAW1\nKILL"),
         "ERROR||handoff holds a control character||\n"},
        {"not a handoff", alice, "LIST||CORVEL||", "ERROR||Not a handoff message||\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(host.Handoff(c.token, c.message).body, c.reply) << c.name;
    // None of the refused handoffs reached bob's queue.
    EXPECT_TRUE(HandoffLinesOf(host.Poll(bob, kGander)).empty());
}

TEST_P(HandoffTest, RepeatedHandoffIsQueuedOnce) {
    const std::string message = HandoffMessageFor(kShanwick, kGander, "BAW123");
    EXPECT_EQ(host.Handoff(alice, message).body, "RXOK||\n");
    // The same message sent twice is acknowledged both times but queued once.
    EXPECT_EQ(host.Handoff(alice, message).body, "RXOK||\n");
    EXPECT_EQ(HandoffLinesOf(host.Poll(bob, kGander)).size(), 1u);
}

TEST_P(HandoffTest, HandoffOfferedInAnUnreadReplyIsOfferedAgain) {
    EXPECT_EQ(host.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW123")).body, "RXOK||\n");
    Response first = host.Poll(bob, kGander);
    // While the first reply is out the handoff is held back; onDelivered(false) returns it to the
    // queue for the next poll.
    EXPECT_TRUE(HandoffLinesOf(host.Poll(bob, kGander)).empty()) << "not offered twice while the first is out";
    first.onDelivered(false);
    Response second = host.Poll(bob, kGander);
    EXPECT_EQ(HandoffLinesOf(second).size(), 1u);
    second.onDelivered(true);
    EXPECT_TRUE(HandoffLinesOf(host.Poll(bob, kGander)).empty());
}

TEST_P(HandoffTest, HostRestartedWhileAnOfferWasOutOffersItAgainOnce) {
    EXPECT_EQ(host.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW123")).body, "RXOK||\n");
    EXPECT_EQ(HandoffLinesOf(host.Poll(bob, kGander)).size(), 1u);  // never settled: the host dies here
    // Restart runs RecoverAfterRestart, which puts the unsettled offer back; once it is settled, a
    // further restart offers nothing.
    host.Restart();
    Response again = host.Poll(bob, kGander);
    ASSERT_EQ(HandoffLinesOf(again).size(), 1u);
    again.onDelivered(true);
    host.Restart();
    EXPECT_TRUE(HandoffLinesOf(host.Poll(bob, kGander)).empty());
}

TEST_P(HandoffTest, QueuedHandoffsWaitForTheReceiverToSignOnAgain) {
    EXPECT_EQ(host.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW123")).body, "RXOK||\n");
    // Two hours outlast bob's 60-minute token, yet the queued handoff waits and is offered after
    // his new sign-on.
    host.clock.AdvanceSeconds(2 * 3600);
    EXPECT_THAT(host.Poll(bob, kGander).body, StartsWith("ERROR||Not signed on"));
    const std::string again = host.TokenFor("bob", kGander);
    EXPECT_EQ(HandoffLinesOf(host.Poll(again, kGander)).size(), 1u);
}

TEST_P(HandoffTest, DeliveredHandoffsAreForgottenADayLaterAndWaitingOnesKept) {
    // Counts every stored handoff row, delivered or not; -1 if the query yields no row.
    const auto handoffsKept = [this] {
        Transaction tx = host.db->Begin();
        Statement s = tx.Prepare("SELECT count(*) FROM handoffs");
        return s.Step() ? s.Int(0) : -1;
    };
    EXPECT_EQ(host.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW1")).body, "RXOK||\n");
    Response delivered = host.Poll(bob, kGander);
    ASSERT_EQ(HandoffLinesOf(delivered).size(), 1u);
    delivered.onDelivered(true);
    // The second is queued half an hour later: below it waits less than the day after which
    // an undelivered handoff is dropped.
    host.clock.AdvanceSeconds(1800);
    host.Poll(bob, kGander);
    EXPECT_EQ(host.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW2")).body, "RXOK||\n");

    // BAW1 was delivered at 0 s and BAW2 queued at 1800 s. At 84600 s BAW1 is under a day (86400
    // s) old, so both rows stay. At 87300 s BAW1 is past a day and goes, while BAW2 has waited
    // 85500 s and stays.
    host.clock.AdvanceSeconds(23 * 3600);
    host.TokenFor("alice", kShanwick);
    EXPECT_EQ(handoffsKept(), 2);
    host.clock.AdvanceSeconds(2700);
    const std::string again = host.TokenFor("bob", kGander);
    EXPECT_EQ(handoffsKept(), 1);
    EXPECT_THAT(HandoffLinesOf(host.Poll(again, kGander)), ElementsAre(HandoffMessageFor(kShanwick, kGander, "BAW2")));
}

TEST_P(HandoffTest, BetaReportsNeedATokenAndAreLimitedPerHour) {
    // The report holds CR LF and is still accepted, unlike ufds or a handoff with a control
    // character.
    const std::string report = "1.1.309 The TQL button stays red\r\nafter accepting.";
    EXPECT_EQ(host.Get("betareport.php", Query({{"report", report}})).body, "ERROR||auth missing||\n");
    // Ten reports a second apart pass; the eleventh, still within the hour, is refused.
    for (int i = 0; i < 10; ++i) {
        host.clock.AdvanceSeconds(1);
        ASSERT_EQ(host.Get("betareport.php", Query({{"report", report}, {"auth", alice}})).body, "RXOK||\n");
    }
    EXPECT_EQ(host.Get("betareport.php", Query({{"report", report}, {"auth", alice}})).body,
              "ERROR||Too many reports this hour: try again later||\n");
}

TEST_P(HostTest, RequestsOutsideTheServicesAreRefused) {
    struct Case {
        const char* script;
        const char* query;
        int status;
        const char* reply;
    };
    // Only an unknown script gets status 404. Every malformed query is answered with 200 and an
    // ERROR line.
    const Case cases[] = {
        {"nothing.php", "", 404, "ERROR||Unknown request||\n"},
        {"clientservice.php", "ver=1.1.309&user=%zz", 200, "ERROR||Malformed escape in query||\n"},
        {"clientservice.php", "ver=1&ver=2", 200, "ERROR||A query key is given twice||\n"},
        {"clientservice.php", "ver", 200, "ERROR||Malformed query||\n"},
        {"clientservice.php", "user=%C3%28&ver=1.1.309&fcid=X&pass=p", 200, "ERROR||user is not UTF-8 text||\n"},
        {"search.php", "callsign=BAW%7C1", 200, "ERROR||callsign holds a vertical bar||\n"},
        {"search.php", "callsign=ABCDEFGHIJKLMNOPQ", 200, "ERROR||callsign too long||\n"},
    };
    for (const Case& c : cases) {
        const Response r = host.Get(c.script, c.query);
        EXPECT_EQ(r.status, c.status) << c.script << "?" << c.query;
        EXPECT_EQ(r.body, c.reply) << c.script << "?" << c.query;
    }
}

// Each suite runs against both engines, with test names taken from EngineName.
INSTANTIATE_TEST_SUITE_P(Engines, HostTest, kBothEngines, EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, HandoffTest, kBothEngines, EngineName);

}  // namespace
}  // namespace skua::server::test
