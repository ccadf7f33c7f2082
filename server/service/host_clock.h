#pragma once
// Wall-clock time for the host: sign-ons expire by it and survive a restart with it.
#include <chrono>
#include <cstdint>

namespace skua::server {

class HostClock {
public:
    virtual ~HostClock() = default;
    virtual std::int64_t NowMs() const = 0;  // milliseconds since 1970-01-01 UTC
    std::int64_t NowSeconds() const { return NowMs() / 1000; }
};

class SystemHostClock : public HostClock {
public:
    std::int64_t NowMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace skua::server
