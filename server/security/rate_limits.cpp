/*
 * Each key's bucket refills lazily on its next request, from the time since its last one. Once the
 * map grows past the threshold, buckets idle long enough to have refilled are dropped.
 */
#include "security/rate_limits.h"

#include <algorithm>

namespace skua::server {
namespace {

constexpr std::size_t kKeysBeforeSweep = 10000;

}  // namespace

bool RequestRateLimiter::Allow(const std::string& key, std::int64_t nowMs) {
    std::lock_guard lock(m_mutex);
    if (m_buckets.size() > kKeysBeforeSweep) {
        // A bucket idle long enough to be full again behaves like a new one.
        const auto refillMs = static_cast<std::int64_t>(m_burst / m_perSecond * 1000.0);
        std::erase_if(m_buckets, [&](const auto& entry) { return nowMs - entry.second.lastMs > refillMs; });
    }
    auto [it, fresh] = m_buckets.try_emplace(key, Bucket{m_burst, nowMs});
    Bucket& bucket = it->second;
    if (!fresh) {
        // A clock that steps back adds nothing rather than taking tokens away.
        const double elapsedS = static_cast<double>(std::max<std::int64_t>(0, nowMs - bucket.lastMs)) / 1000.0;
        bucket.tokens = std::min(m_burst, bucket.tokens + elapsedS * m_perSecond);
        bucket.lastMs = nowMs;
    }
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace skua::server
