// Work a stranger can make the host do, over HTTP on loopback: a poll's upload is read only
// behind a live access token, and sign-ons waiting for their password check are bounded
// as a whole, per address and per name. Addresses in 127.0.0.0/8 stand for different
// clients.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "http/query.h"
#include "loopback_client.h"
#include "loopback_host.h"
#include "security/under_way_cap.h"

namespace skua::server::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using Clock = std::chrono::steady_clock;

constexpr const char* kShanwick = "SHANWICK TRACK C";
constexpr const char* kNotSignedOn = "ERROR||Not signed on, or the sign-on has expired: sign on again||\n";

// A poll's request line up to its upload, with `auth` as given (none when empty).
std::string PollStart(const std::string& token) {
    std::vector<std::pair<std::string, std::string>> pairs{{"ver", "1.1.309"}, {"fcid", kShanwick}, {"user", ""}};
    if (!token.empty()) pairs.emplace_back("auth", token);
    pairs.emplace_back("pass", "pebble");
    return "GET /Corvel/cgi-php/clientservice.php?" + Query(pairs) + "&ufds=";
}

constexpr const char* kHeadEnd = " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

class UnauthenticatedWorkTest : public ::testing::TestWithParam<Engine> {
protected:
    UnauthenticatedWorkTest() : host(GetParam()) { host.AddController("alice"); }
    LoopbackHost host;
};

TEST_P(UnauthenticatedWorkTest, APollsUploadIsReadOnlyBehindALiveToken) {
    const std::string ended = host.TokenFor("alice", kShanwick);
    const std::string live = host.TokenFor("alice", kShanwick);
    // A full table: about 170 KB encoded, well beyond what the host reads unchecked.
    const std::string upload = PercentEncode(UploadOf(1000));
    struct Case {
        const char* name;
        std::string token;
        bool served;
    };
    const Case cases[] = {
        {"a made-up token", std::string(43, 'A'), false},
        {"no token before the upload", "", false},
        {"the token of an ended sign-on", ended, false},
        {"a live token", live, true},
    };
    for (const Case& c : cases) {
        const int fd = ConnectFrom("127.0.0.2", host.Port());
        ASSERT_GE(fd, 0);
        // The whole upload but not the end of the request line: a refusal can only come
        // from a host that did not wait for the rest.
        SendAll(fd, PollStart(c.token) + upload);
        if (c.served) {
            SendAll(fd, kHeadEnd);
            EXPECT_THAT(Receive(fd), HasSubstr("\r\n\r\nLIST||SHANWICK TRACK C||\n")) << c.name;
        } else {
            EXPECT_THAT(Receive(fd, "||\n"), ::testing::EndsWith(kNotSignedOn)) << c.name;
        }
        ::close(fd);
    }
}

// What one junk poll of `uploadBytes` costs the host: the bytes it took before it answered,
// and its answer.
struct JunkPoll {
    std::size_t sentBeforeReply = 0;
    std::string reply;
};

JunkPoll SendJunkPoll(int port, const std::string& source, std::size_t uploadBytes) {
    JunkPoll result;
    const int fd = ConnectFrom(source, port);
    if (fd < 0) return result;
    SendAll(fd, PollStart("junk"));
    const std::string piece(64 * 1024, 'X');
    for (pollfd ready{fd, POLLIN, 0}; result.sentBeforeReply < uploadBytes; ready.revents = 0) {
        if (::poll(&ready, 1, 0) > 0) break;  // the answer is in: stop sending
        if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) <= 0) break;
        result.sentBeforeReply += piece.size();
    }
    result.reply = Receive(fd, "||\n");
    ::close(fd);
    return result;
}

TEST_P(UnauthenticatedWorkTest, SixtyConcurrentJunkPollsOfSixMegabytesAreRefusedEarly) {
    constexpr std::size_t kUpload = 6 << 20;
    std::vector<std::future<JunkPoll>> polls;
    for (int i = 0; i < 60; ++i)
        polls.push_back(std::async(std::launch::async, [this, i] {
            return SendJunkPoll(host.Port(), "127.0.1." + std::to_string(1 + i % 6), kUpload);
        }));
    for (auto& poll : polls) {
        const JunkPoll junk = poll.get();
        EXPECT_THAT(junk.reply, ::testing::EndsWith(kNotSignedOn));
        // Answered before the upload was sent whole (what was sent includes what the
        // sockets' buffers took without the host reading it).
        EXPECT_LT(junk.sentBeforeReply, kUpload);
    }
    const std::string token = host.TokenFor("alice", kShanwick);
    EXPECT_THAT(host.Poll(token, kShanwick, UploadOf(1000)).body, StartsWith("LIST||")) << "a real poll after";
}

INSTANTIATE_TEST_SUITE_P(Engines, UnauthenticatedWorkTest, kBothEngines, EngineName);

TEST(UnderWayCap, BoundsRequestsAsAWholeAndPerAddress) {
    UnderWayCap cap(4, 2);
    std::list<UnderWayCap::Place> held;
    struct Step {
        const char* address;
        bool taken;
    };
    const Step steps[] = {
        {"10.0.0.1", true}, {"10.0.0.1", true}, {"10.0.0.1", false},  // its share
        {"10.0.0.2", true}, {"10.0.0.3", true}, {"10.0.0.4", false},  // the whole
    };
    for (const Step& step : steps) {
        held.push_back(cap.Take(step.address));
        EXPECT_EQ(static_cast<bool>(held.back()), step.taken) << step.address;
    }
    held.erase(held.begin());  // one of 10.0.0.1's ends
    EXPECT_TRUE(cap.Take("10.0.0.4")) << "a place given back is free again";
}

// Sign-ons with password checks as costly as real ones, from many addresses at once, and
// a host with a small pool of connections (as a busy host's pool is, relative to a flood).
class SignOnFloodBoundsTest : public ::testing::Test {
protected:
    static HostConfig SmallBounds() {
        HostConfig config;
        config.signOnsUnderWay = 16;
        config.signOnsUnderWayPerAddress = 2;
        return config;
    }
    static ServerOptions SmallPool() {
        ServerOptions options;
        options.maxConnections = 48;
        options.maxConnectionsPerAddress = 8;
        return options;
    }
    SignOnFloodBoundsTest() : host(Engine::Sqlite, SmallBounds(), HashCost::Interactive, SmallPool()) {
        host.AddController("alice");
    }
    // Sign-ons of made-up names from each address, again and again, until `stop`.
    std::vector<std::future<void>> Flood(int addresses, int perAddress, const std::string& name,
                                         std::atomic<bool>& stop) {
        std::vector<std::future<void>> flood;
        for (int a = 0; a < addresses; ++a)
            for (int i = 0; i < perAddress; ++i)
                flood.push_back(std::async(std::launch::async, [this, a, i, name, &stop] {
                    const std::string source = "127.0.2." + std::to_string(1 + a);
                    while (!stop) {
                        const std::string user = name.empty() ? "stranger" + std::to_string(a * 100 + i) : name;
                        host.Get("clientservice.php",
                                 Query({{"ver", "1.1.309"}, {"fcid", kShanwick}, {"user", user}, {"auth", ""},
                                        {"pass", "guess"}}),
                                 source);
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                }));
        return flood;
    }
    LoopbackHost host;
};

TEST_F(SignOnFloodBoundsTest, ASustainedFloodFromTwentyAddressesKeepsNoPollOut) {
    const std::string token = host.TokenFor("alice", kShanwick);
    std::atomic<bool> stop{false};
    std::vector<std::future<void>> flood = Flood(20, 4, "", stop);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int served = 0;
    std::string refused;
    for (int i = 0; i < 22; ++i) {
        const std::string reply = host.Get("clientservice.php",
                     Query({{"ver", "1.1.309"}, {"fcid", kShanwick}, {"user", ""}, {"auth", token},
                            {"pass", "pebble"}, {"ufds", UploadOf(3)}}),
                     "127.0.0.200")
                .body;
        if (reply.starts_with("LIST||"))
            ++served;
        else
            refused = reply;
        host.clock.AdvanceSeconds(1);  // within the token's request rate
    }
    stop = true;
    for (auto& f : flood) f.get();
    EXPECT_EQ(served, 22) << refused;
}

TEST_F(SignOnFloodBoundsTest, GuessesAtOneNameFromManyAddressesGetOneCheckASecond) {
    std::atomic<bool> stop{false};
    const auto start = Clock::now();
    std::vector<std::future<void>> flood = Flood(12, 1, "alice", stop);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    stop = true;
    for (auto& f : flood) f.get();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto log = host.LogLines();
    const auto checks = std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.starts_with("Sign-on refused for alice");
    });
    EXPECT_GE(checks, 1);
    EXPECT_LE(static_cast<double>(checks), seconds + 1) << "checks of one name in " << seconds << " s";
}

TEST_F(SignOnFloodBoundsTest, TheOwnerWaitsAtMostATurnBehindEachOfAFewGuessingAddresses) {
    std::atomic<bool> stop{false};
    std::vector<std::future<void>> flood = Flood(3, 1, "alice", stop);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    host.source = "127.0.0.50";
    EXPECT_THAT(host.SignOn("alice", kShanwick).body, StartsWith("AUTH||"));
    stop = true;
    for (auto& f : flood) f.get();
}

}  // namespace
}  // namespace skua::server::test
