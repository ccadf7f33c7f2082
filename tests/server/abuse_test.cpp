// The host under abuse, over HTTP on loopback: one account holder, or a stranger with a
// script, must not be able to hurt another controller. Addresses in 127.0.0.0/8 stand for
// different clients.
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "wire/facility_ids.h"
#include "loopback_host.h"
#include "store/handoff_queue.h"
#include "store/sessions.h"

namespace skua::server::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The three facilities the controllers sign on at, used as senders and receivers of handoffs.
constexpr const char* kShanwick = "SHANWICK TRACK C";
constexpr const char* kGander = "CORVEL NORTH";
constexpr const char* kSantaMaria = "SANTA MARIA";

// Keeps only the lines of a reply that begin with "HANDOFF||", so LIST and other lines do not
// count as handoffs.
std::vector<std::string> HandoffLines(const std::string& body) {
    std::vector<std::string> lines = Lines(body);
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("HANDOFF||"); });
    return lines;
}

// Sends every request at once, each on its own thread; the replies in the order given.
std::vector<std::string> AllAtOnce(const std::vector<std::function<Response()>>& requests) {
    // std::launch::async gives each request its own thread, so all are under way before the first
    // reply is read; get() then waits for the replies in order.
    std::vector<std::future<Response>> replies;
    for (const auto& request : requests) replies.push_back(std::async(std::launch::async, request));
    std::vector<std::string> bodies;
    for (auto& reply : replies) bodies.push_back(reply.get().body);
    return bodies;
}

// Counts the lines holding part anywhere in them.
int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// Each suite below runs once per Engine. The constructor adds the three controllers;
// HashCost::Minimal keeps password checks cheap unless a suite asks for more.
class AbuseTest : public ::testing::TestWithParam<Engine> {
protected:
    explicit AbuseTest(HostConfig config = {}, HashCost checkCost = HashCost::Minimal) : host(GetParam(), config, checkCost) {
        for (const char* name : {"alice", "bob", "carol"}) host.AddController(name);
    }
    LoopbackHost host;
};

TEST(FacilityIds, EveryIdTheSignOnPanelCanFormAndNoOther) {
    const std::vector<std::string> ids = AllFacilityIds();
    // The sign-on panel can form 114 ids. The refused ones cover reply words, extra or trailing
    // blanks, lower case, incomplete tracks, a bare track and an embedded newline with separator.
    EXPECT_EQ(ids.size(), 114u);
    for (const std::string& id : ids) EXPECT_TRUE(IsFacilityId(id)) << id;
    for (const char* id : {"", "ERROR", "RXOK", "CORVEL ", "CORVEL  NORTH", "corvel", "SHANWICK TRACK",
                           "SHANWICK TRACK 0", "SANTA MARIA TRACK AA", "NORTH", "TRACK C", "CORVEL\nKILL||"})
        EXPECT_FALSE(IsFacilityId(id)) << id;
}

TEST_P(AbuseTest, OnlyTheFacilityIdsOfTheSignOnPanelAreAccepted) {
    // Every made-up id gets the same single error line; a real one gets AUTH.
    for (const char* made_up : {"ERROR", "RXOK", "AAA FAKE FACILITY", "CORVEL  NORTH"})
        EXPECT_EQ(host.SignOn("alice", made_up).body,
                  "ERROR||Facility not known: choose a facility and a track from the lists||\n")
            << made_up;
    EXPECT_THAT(host.SignOn("alice", "SANTA MARIA TRACK 9").body, StartsWith("AUTH||"));
}

// Without the bounds on sign-ons under way and on each name's pace, to see the attempt
// counts alone.
class UncappedSignOnTest : public AbuseTest {
protected:
    // Raises each of these bounds far above what the tests send, or to 0 spacing, so only the
    // failed-attempt counts limit sign-ons.
    static HostConfig Uncapped() {
        HostConfig config;
        config.signOnsUnderWay = 1000;
        config.signOnsUnderWayPerAddress = 1000;
        config.nameCheckSpacingMs = 0;
        config.signOnsWaitingPerName = 1000;
        config.signOnsWaitingPerNameAndAddress = 1000;
        return config;
    }
    explicit UncappedSignOnTest(HashCost checkCost = HashCost::Minimal) : AbuseTest(Uncapped(), checkCost) {}
};

// 24 wrong passwords for alice from one address all at once: 10 are checked and refused, and the
// other 14 are turned away before any check. The attempts count as they arrive, not as their
// checks finish.
TEST_P(UncappedSignOnTest, GuessesSentAtOnceAreCountedBeforeTheirVerdict) {
    host.source = "127.0.0.2";
    std::vector<std::function<Response()>> guesses;
    for (int i = 0; i < 24; ++i)
        guesses.push_back([this, i] { return host.SignOn("alice", kShanwick, "guess" + std::to_string(i)); });
    const std::vector<std::string> replies = AllAtOnce(guesses);
    EXPECT_EQ(Count(replies, "Name or password not accepted"), 10);
    EXPECT_EQ(Count(replies, "Too many failed sign-ons"), 14);
    EXPECT_EQ(Count(host.LogLines(), "Sign-on refused for alice"), 10) << "only ten guesses were checked";

    EXPECT_THAT(host.SignOn("alice", kShanwick).body, HasSubstr("Too many failed sign-ons")) << "the guessing address";
    host.source = "127.0.0.3";
    EXPECT_THAT(host.SignOn("alice", kShanwick).body, StartsWith("AUTH||")) << "an address that did not guess";
}

TEST_P(AbuseTest, OneAddressGuessingManyNamesIsLimitedAsAWhole) {
    host.source = "127.0.0.2";
    for (int i = 0; i < 30; ++i) host.SignOn("name" + std::to_string(i), kShanwick, "guess");
    EXPECT_THAT(host.SignOn("bob", kGander).body, HasSubstr("Too many failed sign-ons"));
    host.source = "127.0.0.4";
    EXPECT_THAT(host.SignOn("bob", kGander).body, StartsWith("AUTH||"));
}

// Password checks as costly as real ones, so that a flood has to wait for them.
class SignOnFloodTest : public UncappedSignOnTest {
protected:
    // HashCost::Interactive makes every check take real time, so a flood queues behind the checks.
    SignOnFloodTest() : UncappedSignOnTest(HashCost::Interactive) {}
};

TEST_P(SignOnFloodTest, ARealSignOnIsServedWhileAFloodFromAnotherAddressWaits) {
    constexpr int kFlood = 12;
    std::vector<std::future<Response>> flood;
    for (int i = 0; i < kFlood; ++i)
        flood.push_back(std::async(std::launch::async, [this, i] {
            return host.Get("clientservice.php",
                            Query({{"ver", "1.1.309"}, {"fcid", kShanwick}, {"user", "stranger" + std::to_string(i)},
                                   {"auth", ""}, {"pass", "guess"}}),
                            "127.0.0.5");
        }));
    // Once the first of the flood has been checked, the rest of it waits for the checks.
    for (int i = 0; i < 3000 && Count(host.LogLines(), "Sign-on refused for stranger") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    host.source = "127.0.0.6";
    ASSERT_THAT(host.SignOn("alice", kGander).body, StartsWith("AUTH||"));
    const int checkedBefore = Count(host.LogLines(), "Sign-on refused for stranger");
    for (auto& reply : flood) reply.get();
    // At most 6 of the 12 flood checks may finish before alice, from another address, is served.
    EXPECT_LE(checkedBefore, 6) << "the flood's checks served before the real sign-on";
    EXPECT_EQ(Count(host.LogLines(), "Sign-on refused for stranger"), kFlood);
}

class HandoffLimitTest : public AbuseTest {
protected:
    // Three handoffs may wait for one receiver and five for one sending account.
    static HostConfig SmallQueues() {
        HostConfig config;
        config.waitingHandoffsPerReceiver = 3;
        config.waitingHandoffsPerAccount = 5;
        return config;
    }
    HandoffLimitTest() : AbuseTest(SmallQueues()) {
        alice = host.TokenFor("alice", kShanwick);
        bob = host.TokenFor("bob", kGander);
        carol = host.TokenFor("carol", kSantaMaria);
    }
    std::string HandOff(const std::string& token, const std::string& from, const std::string& to, int flight) {
        return host.Handoff(token, HandoffMessageFor(from, to, "BAW" + std::to_string(flight))).body;
    }
    int Waiting(const std::string& receiver) {
        Transaction tx = host.db->Begin();
        return HandoffsWaitingFor(tx, receiver, 0);
    }
    std::string alice, bob, carol;
};

// The clock moves one second before each handoff so the per-second pace limit, shown in the next
// test, never refuses one. Three to Gander fill Gander's queue; two to Santa Maria make five
// waiting from alice, so the sixth is refused for the account.
TEST_P(HandoffLimitTest, WaitingHandoffsAreCappedPerReceiverAndPerSendingAccount) {
    for (int flight = 0; flight < 3; ++flight) {
        host.clock.AdvanceSeconds(1);
        ASSERT_EQ(HandOff(alice, kShanwick, kGander, flight), "RXOK||\n");
    }
    host.clock.AdvanceSeconds(1);
    EXPECT_EQ(HandOff(alice, kShanwick, kGander, 3), "ERROR||CORVEL NORTH has too many handoffs waiting: try again later||\n");
    for (int flight = 4; flight < 6; ++flight) {
        host.clock.AdvanceSeconds(1);
        ASSERT_EQ(HandOff(alice, kShanwick, kSantaMaria, flight), "RXOK||\n");
    }
    host.clock.AdvanceSeconds(1);
    EXPECT_EQ(HandOff(alice, kShanwick, kSantaMaria, 6),
              "ERROR||Too many of your handoffs are waiting to be delivered: try again later||\n");

    // Delivered handoffs make room again: the host records the delivery once the
    // workstation has read the whole reply and closed.
    EXPECT_EQ(HandoffLines(host.Poll(bob, kGander).body).size(), 3u);
    // Waits up to 5 s (1000 rounds of 5 ms) for the host to record bob's three deliveries.
    for (int i = 0; i < 1000 && Waiting(kGander) > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    host.clock.AdvanceSeconds(1);
    EXPECT_EQ(HandOff(alice, kShanwick, kGander, 7), "RXOK||\n");
}

// Alice signs on at Gander only so that it can receive. Bob's five handoffs in one second are
// taken and the sixth refused, carol is not held back by bob's pace, and one second later bob's
// refused flight goes through.
TEST_P(AbuseTest, OneAccountHandsOffOneFlightASecondWithASmallBurst) {
    host.TokenFor("alice", kGander);
    const std::string bob = host.TokenFor("bob", kShanwick);
    const std::string carol = host.TokenFor("carol", kSantaMaria);
    auto handOff = [&](const std::string& token, const std::string& from, int flight) {
        return host.Handoff(token, HandoffMessageFor(from, kGander, "BAW" + std::to_string(flight))).body;
    };
    for (int flight = 0; flight < 5; ++flight) ASSERT_EQ(handOff(bob, kShanwick, flight), "RXOK||\n") << flight;
    EXPECT_EQ(handOff(bob, kShanwick, 5), "ERROR||Handoffs come too fast: hand this flight off again in a moment||\n");
    EXPECT_EQ(handOff(carol, kSantaMaria, 6), "RXOK||\n") << "another account";
    host.clock.AdvanceSeconds(1);
    EXPECT_EQ(handOff(bob, kShanwick, 5), "RXOK||\n");
}

TEST_P(AbuseTest, OneAccountHoldsAFewFacilitiesAtOnce) {
    for (const char* facility : {"CORVEL", "CORVEL TRACK A", "CORVEL TRACK B"})
        ASSERT_THAT(host.SignOn("alice", facility).body, StartsWith("AUTH||")) << facility;
    EXPECT_THAT(host.SignOn("alice", "CORVEL TRACK D").body, StartsWith("AUTH||")) << "a fourth ends the oldest";
    EXPECT_THAT(host.SignOn("alice", "CORVEL TRACK A").body, StartsWith("AUTH||")) << "again at one of its own";
    host.clock.AdvanceSeconds(181);  // the three have gone silent
    EXPECT_THAT(host.SignOn("alice", "CORVEL TRACK D").body, StartsWith("AUTH||"));
}

TEST_P(AbuseTest, NoHandoffIsOfferedToASignOnTheWorkstationMayHaveGivenUp) {
    const std::string alice = host.TokenFor("alice", kShanwick);
    const std::string bob = host.TokenFor("bob", kGander);
    // Both sessions poll after 57 minutes, so neither has gone silent.
    host.clock.AdvanceSeconds(57 * 60);
    host.Poll(bob, kGander);
    host.Poll(alice, kShanwick);
    EXPECT_EQ(host.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW1")).body, "RXOK||\n");
    host.clock.AdvanceSeconds(60);  // 58 minutes after bob's sign-on
    // The handoff is not offered to bob's old sign-on; a fresh sign-on at Gander receives it, so
    // it was kept and not dropped.
    EXPECT_THAT(HandoffLines(host.Poll(bob, kGander).body), ::testing::IsEmpty());
    const std::string again = host.TokenFor("bob", kGander);
    EXPECT_EQ(HandoffLines(host.Poll(again, kGander).body).size(), 1u);
}

// The receiver is named "RXOK", the success reply itself; the refusal must be one ERROR line with
// no RXOK in it.
TEST_P(AbuseTest, NoRefusalReadsAsAnAcceptedHandoff) {
    const std::string alice = host.TokenFor("alice", kShanwick);
    const std::string reply = host.Handoff(alice, HandoffMessageFor(kShanwick, "RXOK", "BAW1")).body;
    EXPECT_THAT(reply, StartsWith("ERROR||"));
    EXPECT_THAT(reply, Not(HasSubstr("RXOK")));
    EXPECT_EQ(Lines(reply).size(), 1u);
}

TEST_P(AbuseTest, AKillEndsTheSessionsRightsAtOnceAndIsToldAtTheNextPoll) {
    const std::string alice = host.TokenFor("alice", kShanwick);
    const std::string bob = host.TokenFor("bob", kGander);
    {
        Transaction tx = host.db->Begin();
        RequestKill(tx, kShanwick, host.clock.NowSeconds());
        tx.Commit();
    }
    // Alice's next handoff is refused at once, before she has polled.
    EXPECT_EQ(host.Handoff(alice, HandoffMessageFor(kShanwick, kGander, "BAW1")).body,
              "ERROR||Disconnected by the operator||\n");
    // Nobody is offered the killed facility, nor can hand it a flight that would wait there.
    EXPECT_EQ(host.Poll(bob, kGander).body, "LIST||" + std::string(kGander) + "||\n");
    EXPECT_EQ(host.Handoff(bob, HandoffMessageFor(kGander, kShanwick, "BAW2")).body,
              "ERROR||" + std::string(kShanwick) + " is not on line||\n");
    EXPECT_EQ(host.Poll(alice, kShanwick).body, "KILL||\n");
}

// Alice signing on again at the same facility ends her first token. After 181 silent seconds bob's
// sign-on there ends her second, for polls and handoffs alike.
TEST_P(AbuseTest, ASignOnAtAFacilityEndsTheSilentHoldersSession) {
    const std::string first = host.TokenFor("alice", kShanwick);
    const std::string second = host.TokenFor("alice", kShanwick);
    EXPECT_THAT(host.Poll(first, kShanwick).body, StartsWith("ERROR||Not signed on")) << "the same controller again";
    EXPECT_THAT(host.Poll(second, kShanwick).body, StartsWith("LIST||"));

    host.clock.AdvanceSeconds(181);
    const std::string bob = host.TokenFor("bob", kShanwick);
    ASSERT_FALSE(bob.empty());
    EXPECT_THAT(host.Poll(second, kShanwick).body, StartsWith("ERROR||Not signed on")) << "the silent holder";
    EXPECT_EQ(host.Handoff(second, HandoffMessageFor(kShanwick, kGander, "BAW1")).body.rfind("ERROR||Not signed on", 0),
              0u);
}

// Counts the rows of the uploads table, or gives -1 when the query yields no row.
int UploadsKept(HostFixture& host) {
    Transaction tx = host.db->Begin();
    Statement s = tx.Prepare("SELECT count(*) FROM uploads");
    return s.Step() ? static_cast<int>(s.Int(0)) : -1;
}

// Each of alice's three sign-ons uploads twice, yet only the last upload of her live sign-on is
// kept: 1 for alice and 1 for bob makes 2, carol having uploaded nothing. Killing Gander and
// letting bob poll removes bob's, leaving 1.
TEST_P(AbuseTest, OnlyTheCurrentUploadOfEachLiveSignOnIsKept) {
    for (int i = 0; i < 3; ++i) {
        const std::string token = host.TokenFor("alice", kShanwick);
        host.Poll(token, kShanwick, UploadOf(5));
        host.Poll(token, kShanwick, UploadOf(6));
    }
    const std::string bob = host.TokenFor("bob", kGander);
    host.Poll(bob, kGander, UploadOf(2));
    host.TokenFor("carol", kSantaMaria);
    EXPECT_EQ(UploadsKept(host), 2);
    {
        Transaction tx = host.db->Begin();
        RequestKill(tx, kGander, host.clock.NowSeconds());
        tx.Commit();
    }
    host.Poll(bob, kGander);
    EXPECT_EQ(UploadsKept(host), 1);
}

// Each suite runs once for each engine in kBothEngines, with EngineName naming the instances.
INSTANTIATE_TEST_SUITE_P(Engines, AbuseTest, kBothEngines, EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, UncappedSignOnTest, kBothEngines, EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, SignOnFloodTest, kBothEngines, EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, HandoffLimitTest, kBothEngines, EngineName);

}  // namespace
}  // namespace skua::server::test
