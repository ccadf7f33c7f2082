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
        const double elapsedS = static_cast<double>(std::max<std::int64_t>(0, nowMs - bucket.lastMs)) / 1000.0;
        bucket.tokens = std::min(m_burst, bucket.tokens + elapsedS * m_perSecond);
        bucket.lastMs = nowMs;
    }
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

void AttemptWindow::Forget(Attempts& attempts, std::int64_t nowMs) const {
    while (!attempts.failures.empty() && nowMs - attempts.failures.front() >= m_windowMs) attempts.failures.pop_front();
}

bool AttemptWindow::Begin(const std::string& key, std::int64_t nowMs) {
    std::lock_guard lock(m_mutex);
    if (m_attempts.size() > kKeysBeforeSweep) {
        for (auto it = m_attempts.begin(); it != m_attempts.end();) {
            Forget(it->second, nowMs);
            const bool quiet = it->second.failures.empty() && it->second.underWay == 0;
            it = quiet ? m_attempts.erase(it) : std::next(it);
        }
    }
    Attempts& attempts = m_attempts[key];
    Forget(attempts, nowMs);
    if (static_cast<int>(attempts.failures.size()) + attempts.underWay >= m_maxAttempts) return false;
    ++attempts.underWay;
    return true;
}

void AttemptWindow::End(const std::string& key, std::int64_t nowMs, bool failed) {
    std::lock_guard lock(m_mutex);
    Attempts& attempts = m_attempts[key];
    if (attempts.underWay > 0) --attempts.underWay;
    if (failed) attempts.failures.push_back(nowMs);
}

}  // namespace skua::server
