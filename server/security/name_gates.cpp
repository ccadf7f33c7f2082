/*
 * Hands out one FairGate per name, shared by every request for that name: GateOf counts a user,
 * Enter waits in the gate, and the Pass undoes both when it is destroyed.
 */
#include "security/name_gates.h"

namespace skua::server {

NameGates::Pass::~Pass() {
    // Only a granted entry holds a slot to give back; Full and TimedOut took none.
    if (m_entry == GateEntry::Granted) m_gate->Leave();
    m_gates.Release(m_name);
}

NameGates::Pass NameGates::Enter(const std::string& name, const std::string& address, FairGate::Deadline deadline) {
    std::shared_ptr<FairGate> gate = GateOf(name);
    const GateEntry entry = gate->Enter(address, deadline);
    return Pass(*this, name, std::move(gate), entry);
}

std::shared_ptr<FairGate> NameGates::GateOf(const std::string& name) {
    std::lock_guard lock(m_mutex);
    // Gates nobody uses whose spacing has passed are forgotten, so a flood of names leaves
    // nothing behind.
    const auto now = std::chrono::steady_clock::now();
    // Entries with users are kept, because their Pass later calls Release, whose at() would throw
    // if the name were gone.
    std::erase_if(m_gates, [&](const auto& item) { return item.second.users == 0 && item.second.gate->Idle(now); });
    Entry& entry = m_gates[name];
    if (!entry.gate) entry.gate = std::make_shared<FairGate>(m_limits);
    ++entry.users;
    return entry.gate;
}

void NameGates::Release(const std::string& name) {
    std::lock_guard lock(m_mutex);
    --m_gates.at(name).users;
}

}  // namespace skua::server
