#pragma once
// Password checks are costly (a tenth of a second and 64 MiB each), so only a few run at
// once. Requests waiting for a check are served in turn by address: one address's flood
// of sign-ons delays a controller at another address by a few checks at most, however
// long the flood's queue. A request that is not served within its deadline gives up.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace skua::server {

class FairGate {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    explicit FairGate(int slots) : m_free(slots) {}

    // Waits for a slot; false when none came before `deadline` (nothing to leave then).
    bool Enter(const std::string& address, Deadline deadline);
    // Gives the slot taken by a successful Enter to the next address in turn.
    void Leave();

    // Requests waiting for a slot now.
    int Waiting() const;

private:
    using Ticket = std::uint64_t;
    void GrantFreeSlots();
    void Withdraw(const std::string& address, Ticket ticket);

    mutable std::mutex m_mutex;
    std::condition_variable m_granted;
    int m_free;
    Ticket m_nextTicket = 0;
    std::unordered_map<std::string, std::deque<Ticket>> m_queues;  // per address, in arrival order
    std::deque<std::string> m_turns;                                // addresses with a queue, in turn
    std::set<Ticket> m_grants;                                      // granted, not yet taken up
};

}  // namespace skua::server
