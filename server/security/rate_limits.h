#pragma once
// Rate limits kept in memory: requests per second per access token, and failed
// sign-ons per name and per address. Both forget keys that have gone quiet, so a flood
// of new keys cannot grow them without bound.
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

// Failures per key within a sliding window.
class FailureWindow {
public:
    FailureWindow(int maxFailures, std::int64_t windowMs) : m_maxFailures(maxFailures), m_windowMs(windowMs) {}
    // True when `key` has had `maxFailures` failures within the window.
    bool Blocked(const std::string& key, std::int64_t nowMs);
    void Record(const std::string& key, std::int64_t nowMs);

private:
    void Forget(std::deque<std::int64_t>& times, std::int64_t nowMs) const;
    int m_maxFailures;
    std::int64_t m_windowMs;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::deque<std::int64_t>> m_failures;
};

}  // namespace skua::server
