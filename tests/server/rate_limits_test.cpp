#include <gtest/gtest.h>

#include "security/rate_limits.h"

namespace skua::server {
namespace {

TEST(RequestRateLimiter, AllowsABurstThenTheSustainedRate) {
    RequestRateLimiter limiter(2.0, 4.0);
    int allowed = 0;
    for (int i = 0; i < 10; ++i) allowed += limiter.Allow("a", 0);
    EXPECT_EQ(allowed, 4);
    EXPECT_TRUE(limiter.Allow("b", 0)) << "keys are counted apart";
    EXPECT_FALSE(limiter.Allow("a", 400));
    EXPECT_TRUE(limiter.Allow("a", 500));
    EXPECT_FALSE(limiter.Allow("a", 500));
    EXPECT_TRUE(limiter.Allow("a", 100'000));
}

TEST(AttemptWindow, CountsAttemptsUnderWayAndFailuresWithinTheWindowOnly) {
    AttemptWindow window(3, 1000);
    EXPECT_TRUE(window.Begin("alice", 0));
    EXPECT_TRUE(window.Begin("alice", 0));
    EXPECT_TRUE(window.Begin("alice", 0));
    EXPECT_FALSE(window.Begin("alice", 0)) << "three under way";
    EXPECT_TRUE(window.Begin("bob", 0)) << "keys are counted apart";
    window.End("alice", 100, true);
    window.End("alice", 200, false);  // a success leaves no trace
    window.End("alice", 300, true);
    EXPECT_TRUE(window.Begin("alice", 300));
    EXPECT_FALSE(window.Begin("alice", 300)) << "two failures and one under way";
    window.End("alice", 400, false);  // given up without a verdict
    EXPECT_TRUE(window.Begin("alice", 1100)) << "the first failure has left the window";
}

}  // namespace
}  // namespace skua::server
