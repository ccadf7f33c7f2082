#include "security/fair_gate.h"

#include <algorithm>

namespace skua::server {

bool FairGate::Enter(const std::string& address, Deadline deadline) {
    std::unique_lock lock(m_mutex);
    const Ticket ticket = m_nextTicket++;
    std::deque<Ticket>& queue = m_queues[address];
    if (queue.empty()) m_turns.push_back(address);
    queue.push_back(ticket);
    GrantFreeSlots();
    const bool granted = m_granted.wait_until(lock, deadline, [&] { return m_grants.contains(ticket); });
    if (granted) {
        m_grants.erase(ticket);
        return true;
    }
    Withdraw(address, ticket);
    return false;
}

void FairGate::Leave() {
    std::lock_guard lock(m_mutex);
    ++m_free;
    GrantFreeSlots();
}

int FairGate::Waiting() const {
    std::lock_guard lock(m_mutex);
    int waiting = 0;
    for (const auto& [address, queue] : m_queues) waiting += static_cast<int>(queue.size());
    return waiting;
}

// Each free slot goes to the first request of the address whose turn it is; that address
// then waits behind every other address with a request.
void FairGate::GrantFreeSlots() {
    bool any = false;
    while (m_free > 0 && !m_turns.empty()) {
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
        any = true;
    }
    if (any) m_granted.notify_all();
}

// A request that gave up leaves its address's queue (it was granted nothing: the wait
// looks at its grant under the same lock).
void FairGate::Withdraw(const std::string& address, Ticket ticket) {
    auto it = m_queues.find(address);
    if (it == m_queues.end()) return;
    std::erase(it->second, ticket);
    if (!it->second.empty()) return;
    m_queues.erase(it);
    std::erase(m_turns, address);
}

}  // namespace skua::server
