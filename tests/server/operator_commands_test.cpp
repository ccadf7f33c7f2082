// The operator's commands run as the operator runs them, on the database of a host program
// that is serving: a kill that keeps the controller from that facility for the ban's
// minutes, and a new password that ends the controller's sessions.
#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serve_process.h"
#include "store/database.h"
#include "store/sessions.h"

namespace skua::server::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each facility name is used both as the sign-on facility and as the target of the kill command.
constexpr const char* kCorvel = "CORVEL";
constexpr const char* kShanwick = "SHANWICK TRACK C";

// The token of a sign-on reply, "" for a refusal.
std::string TokenOf(const std::string& reply) {
    if (!reply.starts_with("AUTH||")) return "";
    // Takes the text between the "AUTH||" prefix (6 characters) and the next "||". For example,
    // "AUTH||abc||..." gives "abc".
    return reply.substr(6, reply.find("||", 6) - 6);
}

// When the ban of `controller` at `facility` ends, as the database holds it; 0 for none.
std::int64_t BanEnd(const ServeProcess& host, const std::string& controller, const std::string& facility) {
    // Opens the serving process's database file directly, outside the host, to read what the kill
    // wrote.
    const auto db = Database::Open(host.DatabasePath());
    Transaction tx = db->Begin();
    // BannedUntil is asked at the current time, so a ban that has already ended reads as 0.
    return BannedUntil(tx, controller, facility, std::time(nullptr)).value_or(0);
}

TEST(OperatorCommands, AKilledControllerIsKeptFromThatFacilityForTheBansMinutes) {
    struct Case {
        const char* name;
        std::vector<std::string> banOption;
        int banMinutes;
    };
    // Each case starts its own ServeProcess, so no ban or session carries over from one case to
    // the next.
    const Case cases[] = {
        {"the default ban", {}, 10},
        {"a ban of 2 minutes", {"--ban-minutes", "2"}, 2},
        {"no ban", {"--ban-minutes", "0"}, 0},
    };
    for (const Case& c : cases) {
        ServeProcess host;
        // Waits until the process answers a search, which shows it is serving before anyone signs
        // on.
        ASSERT_NE(host.FirstSearchAnswer("BAW1"), "") << c.name << ": the host never answered";
        const std::string token = TokenOf(host.SignOn("alice", kCorvel));
        ASSERT_NE(token, "") << c.name;

        std::vector<std::string> kill{"kill", kCorvel};
        // The ban option is appended after "kill CORVEL"; the default case passes no option and so
        // gets the 10 minutes.
        kill.insert(kill.end(), c.banOption.begin(), c.banOption.end());
        // Taken before the command runs, so `killedAt` plus the ban is a lower bound for the
        // stored end.
        const std::int64_t killedAt = std::time(nullptr);
        const ServeProcess::CommandRun run = host.RunCommand(kill);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.output;
        EXPECT_THAT(run.output, HasSubstr("1 sign-on(s) at CORVEL disconnected")) << c.name;
        // The killed session's next poll is told it was killed rather than being shown the list.
        EXPECT_THAT(host.Poll(token, kCorvel), StartsWith("KILL||")) << c.name;

        const std::string back = host.SignOn("alice", kCorvel);
        // A ban of 0 disconnects the controller but lets them sign on again at once.
        if (c.banMinutes == 0) {
            EXPECT_THAT(back, StartsWith("AUTH||")) << c.name;
            continue;
        }
        EXPECT_EQ(back, "ERROR||Disconnected from CORVEL by the operator: sign on there again in " +
                            std::to_string(c.banMinutes) + " min||\n")
            << c.name;
        // The ban ends the minutes after the kill, and not before.
        const std::int64_t end = BanEnd(host, "alice", kCorvel);
        // Together with the next check, this brackets the end between the kill's start plus the
        // ban and now plus the ban. For example, with 10 minutes and a kill at 1000, the end must
        // lie between 1600 and now plus 600.
        EXPECT_GE(end, killedAt + c.banMinutes * 60) << c.name;
        EXPECT_LE(end, std::time(nullptr) + c.banMinutes * 60) << c.name;
        // The ban is scoped to one controller at one facility, so the next two sign-ons are both
        // accepted.
        EXPECT_THAT(host.SignOn("alice", kShanwick), StartsWith("AUTH||")) << c.name << ": another facility";
        EXPECT_THAT(host.SignOn("bob", kCorvel), StartsWith("AUTH||")) << c.name << ": another controller there";
    }
}

TEST(OperatorCommands, ABanOutsideZeroToAWeekIsRefusedAndNobodyDisconnected) {
    ServeProcess host;
    ASSERT_NE(host.FirstSearchAnswer("BAW1"), "");
    const std::string token = TokenOf(host.SignOn("alice", kCorvel));
    // The values are below zero, one past a week (7 × 24 × 60 = 10080 minutes), not a number, and
    // empty.
    for (const char* minutes : {"-1", "10081", "ten", ""}) {
        const ServeProcess::CommandRun run = host.RunCommand({"kill", kCorvel, "--ban-minutes", minutes});
        // Exit status 2 marks a refused command line, and the output names the option at fault.
        EXPECT_EQ(run.status, 2) << minutes;
        EXPECT_THAT(run.output, HasSubstr("--ban-minutes")) << minutes;
    }
    // The session is still live after all four refusals, so no kill took effect.
    EXPECT_THAT(host.Poll(token, kCorvel), StartsWith("LIST||"));
}

TEST(OperatorCommands, ANewPasswordEndsTheControllersSessionsAndOnlyTheirs) {
    ServeProcess host;
    ASSERT_NE(host.FirstSearchAnswer("BAW1"), "");
    const std::string alice = TokenOf(host.SignOn("alice", kCorvel));
    const std::string bob = TokenOf(host.SignOn("bob", kShanwick));
    ASSERT_NE(alice, "");
    ASSERT_NE(bob, "");

    // With --keep-existing an existing controller keeps its password, and its session goes on.
    const ServeProcess::CommandRun kept = host.RunCommand({"add-controller", "alice", "--keep-existing"});
    EXPECT_EQ(kept.status, 0) << kept.output;
    EXPECT_THAT(host.Poll(alice, kCorvel), StartsWith("LIST||")) << "an existing controller kept as it is";

    // The new password arrives on the command's standard input.
    const ServeProcess::CommandRun reset = host.RunCommand({"add-controller", "alice"}, "granite\n");
    EXPECT_EQ(reset.status, 0) << reset.output;
    EXPECT_THAT(reset.output, HasSubstr("1 sign-on(s) of alice ended"));
    EXPECT_EQ(host.Poll(alice, kCorvel), "ERROR||Not signed on, or the sign-on has expired: sign on again||\n");
    EXPECT_THAT(host.Poll(bob, kShanwick), StartsWith("LIST||")) << "another controller's session goes on";
    // Without a password argument, SignOn uses the old one, which is now refused.
    EXPECT_EQ(host.SignOn("alice", kCorvel), "ERROR||Name or password not accepted||\n") << "the old password";
    EXPECT_THAT(host.SignOn("alice", kCorvel, "granite"), StartsWith("AUTH||"));
}

}  // namespace
}  // namespace skua::server::test
