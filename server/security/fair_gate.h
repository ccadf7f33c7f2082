#pragma once
// Password checks are costly (a tenth of a second and 64 MiB each), so only a few run at
// once. Requests waiting for a check are served in turn by address: one address's flood
// of sign-ons delays a controller at another address by a few checks at most, however
// long the flood's queue. A request that is not served within its deadline gives up, and
// one that finds the queue full (as a whole, or its address's part) is refused at once,
// so that waiting sign-ons never hold more than a bounded share of the host's connections.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace skua::server {

struct GateLimits {
    int slots = 1;
    int maxWaiting = std::numeric_limits<int>::max();
    int maxWaitingPerAddress = std::numeric_limits<int>::max();
    // The least time between two grants (0: a slot is granted as soon as it is free).
    std::chrono::milliseconds spacing{0};
};

enum class GateEntry { Granted, TimedOut, Full };

class FairGate {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    explicit FairGate(GateLimits limits) : m_limits(limits), m_free(limits.slots) {}

    // Waits for a slot: Granted, TimedOut when none came before `deadline`, or Full at once
    // when the queue is full (nothing to leave unless Granted).
    GateEntry Enter(const std::string& address, Deadline deadline);
    // Gives the slot taken by a granted Enter to the next address in turn.
    void Leave();

    // Requests waiting for a slot now.
    int Waiting() const;
    // No request waits or holds a slot, and the spacing since the last grant has passed.
    bool Idle(std::chrono::steady_clock::time_point now) const;

private:
    using Ticket = std::uint64_t;
    void GrantFreeSlots(std::chrono::steady_clock::time_point now);
    void Withdraw(const std::string& address, Ticket ticket);

    const GateLimits m_limits;
    mutable std::mutex m_mutex;
    std::condition_variable m_granted;
    int m_free;
    int m_waiting = 0;
    std::chrono::steady_clock::time_point m_lastGrant{};
    Ticket m_nextTicket = 0;
    std::unordered_map<std::string, std::deque<Ticket>> m_queues;  // per address, in arrival order
    std::deque<std::string> m_turns;                                // addresses with a queue, in turn
    std::set<Ticket> m_grants;                                      // granted, not yet taken up
};

}  // namespace skua::server
