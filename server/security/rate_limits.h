#pragma once
// Request rates kept in memory, per host instance: requests per second per key. Keys that
// have gone quiet are forgotten, so a flood of new keys cannot grow it without bound.
#include <cstdint>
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

}  // namespace skua::server
