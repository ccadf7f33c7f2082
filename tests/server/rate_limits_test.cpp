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

TEST(FailureWindow, BlocksWithinTheWindowOnly) {
    FailureWindow window(3, 1000);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(window.Blocked("alice", i * 100));
        window.Record("alice", i * 100);
    }
    EXPECT_TRUE(window.Blocked("alice", 300));
    EXPECT_FALSE(window.Blocked("bob", 300));
    EXPECT_FALSE(window.Blocked("alice", 1000)) << "the first failure has left the window";
}

}  // namespace
}  // namespace skua::server
