#pragma once
// Rate limits kept in memory: requests per second per key, and sign-on attempts per key.
// Both forget keys that have gone quiet, so a flood of new keys cannot grow them without
// bound.
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace skua::server {

// A token bucket per key: `perSecond` requests on average, bursts of up to `burst`.
class RequestRateLimiter {
public:
    RequestRateLimiter(double perSecond, double burst) : m_perSecond(perSecond), m_burst(burst) {}
    // True when the request may go ahead; counts it.
    bool Allow(const std::string& key, std::int64_t nowMs);

private:
    struct Bucket {
        double tokens;
        std::int64_t lastMs;
    };
    double m_perSecond;
    double m_burst;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
};

// Attempts per key within a sliding window: the failed ones, and those still waiting for
// their verdict, so that guesses sent all at once count before any of them is checked.
class AttemptWindow {
public:
    AttemptWindow(int maxAttempts, std::int64_t windowMs) : m_maxAttempts(maxAttempts), m_windowMs(windowMs) {}
    // Starts an attempt of `key`; false (and nothing counted) when its failures within the
    // window and its attempts under way already reach the limit.
    bool Begin(const std::string& key, std::int64_t nowMs);
    // The verdict of an attempt begun: a failure stays in the window, a success or an
    // attempt given up without a verdict leaves no trace.
    void End(const std::string& key, std::int64_t nowMs, bool failed);

private:
    struct Attempts {
        std::deque<std::int64_t> failures;
        int underWay = 0;
    };
    void Forget(Attempts& attempts, std::int64_t nowMs) const;
    int m_maxAttempts;
    std::int64_t m_windowMs;
    std::mutex m_mutex;
    std::unordered_map<std::string, Attempts> m_attempts;
};

}  // namespace skua::server
