// The host program itself, started as an operator starts it, with a network feed that is
// slow to come: it listens before the feed is read, and stops at once when told to.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/loopback_server.h"
#include "http/query.h"
#include "serve_process.h"
#include "support/hostile_pages.h"

namespace skua::server::test {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

std::string FixtureText() {
    std::ifstream file(std::string(SKUA_SERVER_TEST_DATA) + "/network-feed-v3.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ServeProcess, ListensBeforeASlowFeedIsReadAndFindsItsPilotsOnceItIs) {
    auto http = std::make_unique<httplib::Server>();
    http->Get("/slow-feed", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(1500ms);
        res.set_content(FixtureText(), "application/json");
    });
    skua::test::LoopbackServer feed(std::move(http));
    ServeProcess host("http://127.0.0.1:" + std::to_string(feed.port()) + "/slow-feed");

    EXPECT_EQ(host.FirstSearchAnswer("KLM702"), "NOT FOUND::KLM702::\n") << "the feed is still being read";
    const httplib::Result signOn = host.Get("clientservice.php?ver=1.1.309&fcid=" + PercentEncode("CORVEL") +
                                            "&user=alice&pass=pebble");
    ASSERT_TRUE(signOn);
    EXPECT_EQ(signOn->body.substr(0, 6), "AUTH||");
    std::string found;
    while (SteadyClock::now() - host.started < 10s && !found.starts_with("KLM702::")) {
        std::this_thread::sleep_for(100ms);
        if (const httplib::Result reply = host.Get("search.php?callsign=KLM702")) found = reply->body;
    }
    EXPECT_TRUE(found.starts_with("KLM702::")) << found;
    EXPECT_EQ(host.Terminate(), 0);
}

TEST(ServeProcess, StopsAtOnceWhileAFeedDripsIn) {
    auto http = std::make_unique<httplib::Server>();
    skua::test::AddHostilePages(*http, std::make_shared<std::atomic<int64_t>>(0), 0ms);
    skua::test::LoopbackServer feed(std::move(http));
    ServeProcess host("http://127.0.0.1:" + std::to_string(feed.port()) + "/drip");
    ASSERT_NE(host.FirstSearchAnswer("KLM702"), "") << "answers while the feed drips";
    std::this_thread::sleep_for(500ms);  // well into the read, which would last the 5 s refresh period
    const SteadyClock::time_point asked = SteadyClock::now();
    EXPECT_EQ(host.Terminate(), 0);
    EXPECT_LT(SteadyClock::now() - asked, 2s);
}

}  // namespace
}  // namespace skua::server::test
