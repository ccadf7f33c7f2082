#pragma once
// A gate per sign-on name, so that guesses at one name from many addresses together get
// no more password checks than the name's own pace, taken in turn by address. A name's
// gate lives while requests use it and until its spacing has passed after the last grant.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "security/fair_gate.h"

namespace skua::server {

class NameGates {
public:
    explicit NameGates(GateLimits limits) : m_limits(limits) {}

    // A place in the gate of one name; leaves the gate (when granted) and lets go of it.
    class Pass {
    public:
        Pass(NameGates& gates, std::string name, std::shared_ptr<FairGate> gate, GateEntry entry)
            : m_gates(gates), m_name(std::move(name)), m_gate(std::move(gate)), m_entry(entry) {}
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        GateEntry entry() const { return m_entry; }

    private:
        NameGates& m_gates;
        std::string m_name;
        std::shared_ptr<FairGate> m_gate;
        GateEntry m_entry;
    };

    Pass Enter(const std::string& name, const std::string& address, FairGate::Deadline deadline);

private:
    std::shared_ptr<FairGate> GateOf(const std::string& name);
    void Release(const std::string& name);

    const GateLimits m_limits;
    std::mutex m_mutex;
    struct Entry {
        std::shared_ptr<FairGate> gate;
        int users = 0;
    };
    std::map<std::string, Entry> m_gates;
};

}  // namespace skua::server
