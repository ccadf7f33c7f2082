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

}  // namespace
}  // namespace skua::server
