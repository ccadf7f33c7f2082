#include "security/fair_gate.h"

#include <algorithm>

namespace skua::server {

using Clock = std::chrono::steady_clock;

GateEntry FairGate::Enter(const std::string& address, Deadline deadline) {
    std::unique_lock lock(m_mutex);
    const auto found = m_queues.find(address);
    const int ofAddress = found == m_queues.end() ? 0 : static_cast<int>(found->second.size());
    if (m_waiting >= m_limits.maxWaiting || ofAddress >= m_limits.maxWaitingPerAddress) return GateEntry::Full;
    const Ticket ticket = m_nextTicket++;
    std::deque<Ticket>& queue = m_queues[address];
    if (queue.empty()) m_turns.push_back(address);
    queue.push_back(ticket);
    ++m_waiting;
    for (;;) {
        GrantFreeSlots(Clock::now());
        if (m_grants.erase(ticket) > 0) return GateEntry::Granted;
        const Clock::time_point now = Clock::now();
        if (now >= deadline) break;
        // A free slot held back by the spacing is granted when the spacing has passed.
        const bool spaced = m_free > 0 && m_limits.spacing.count() > 0;
        m_granted.wait_until(lock, spaced ? std::min(deadline, m_lastGrant + m_limits.spacing) : deadline);
    }
    Withdraw(address, ticket);
    return GateEntry::TimedOut;
}

void FairGate::Leave() {
    std::lock_guard lock(m_mutex);
    ++m_free;
    GrantFreeSlots(Clock::now());
    m_granted.notify_all();
}

int FairGate::Waiting() const {
    std::lock_guard lock(m_mutex);
    return m_waiting;
}

bool FairGate::Idle(Clock::time_point now) const {
    std::lock_guard lock(m_mutex);
    return m_waiting == 0 && m_free == m_limits.slots && m_grants.empty() && now >= m_lastGrant + m_limits.spacing;
}

// Each free slot goes to the first request of the address whose turn it is; that address
// then waits behind every other address with a request.
void FairGate::GrantFreeSlots(Clock::time_point now) {
    bool any = false;
    while (m_free > 0 && !m_turns.empty() && now >= m_lastGrant + m_limits.spacing) {
        const std::string address = m_turns.front();
        m_turns.pop_front();
        std::deque<Ticket>& queue = m_queues[address];
        m_grants.insert(queue.front());
        queue.pop_front();
        if (queue.empty())
            m_queues.erase(address);
        else
            m_turns.push_back(address);
        --m_free;
        --m_waiting;
        m_lastGrant = now;
        any = true;
    }
    if (any) m_granted.notify_all();
}

// A request that gave up leaves its address's queue (it was granted nothing: the wait
// looks at its grant under the same lock).
void FairGate::Withdraw(const std::string& address, Ticket ticket) {
    auto it = m_queues.find(address);
    if (it == m_queues.end()) return;
    if (std::erase(it->second, ticket) > 0) --m_waiting;
    if (!it->second.empty()) return;
    m_queues.erase(it);
    std::erase(m_turns, address);
}

}  // namespace skua::server
