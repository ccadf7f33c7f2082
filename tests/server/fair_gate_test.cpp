// Password checks served in turn by address.
#include "security/fair_gate.h"

#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace skua::server {
namespace {

using namespace std::chrono_literals;

// Thirty seconds is far longer than any wait in these tests, so queued requests are granted rather
// than timing out.
FairGate::Deadline Later() { return std::chrono::steady_clock::now() + 30s; }

// Requests that queue up one after another, each recording when it got its slot.
class Queue {
public:
    explicit Queue(FairGate& gate) : m_gate(gate) {}
    // Remembers the waiting count, starts Enter on its own thread, then spins until that count
    // changes. The next Add therefore queues strictly after this one, which fixes the order the
    // tests rely on.
    void Add(const std::string& address) {
        const int before = m_gate.Waiting();
        m_requests.push_back(std::async(std::launch::async, [this, address] {
            EXPECT_EQ(m_gate.Enter(address, Later()), GateEntry::Granted);
            std::lock_guard lock(m_mutex);
            m_served.push_back(address);
            m_cv.notify_all();
        }));
        while (m_gate.Waiting() == before) std::this_thread::yield();
    }
    // Lets the request holding the slot go, and waits until the next one has it.
    std::string ServeNext() {
        // The lock is taken before Leave. This way the next request cannot record itself and
        // notify before `count` is read, and the wake-up cannot be missed.
        std::unique_lock lock(m_mutex);
        const std::size_t count = m_served.size();
        m_gate.Leave();
        m_cv.wait(lock, [&] { return m_served.size() > count; });
        return m_served.back();
    }
    // Waits for every request thread, so none outlives the gate or this object.
    ~Queue() {
        for (auto& request : m_requests) request.wait();
    }

private:
    FairGate& m_gate;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::string> m_served;
    std::vector<std::future<void>> m_requests;
};

// While "holder" keeps the slot, six requests from one address queue ahead of one from another.
// Serving alternates by address, so the controller comes second and the remaining five floods
// follow.
TEST(FairGate, AFloodFromOneAddressDelaysAnotherByOneTurnAtMost) {
    FairGate gate(GateLimits{});
    ASSERT_EQ(gate.Enter("holder", Later()), GateEntry::Granted);
    Queue queue(gate);
    for (int i = 0; i < 6; ++i) queue.Add("flood");
    queue.Add("controller");
    EXPECT_EQ(queue.ServeNext(), "flood");
    EXPECT_EQ(queue.ServeNext(), "controller");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(queue.ServeNext(), "flood");
    // Releases the slot still held by the last flood request that was served.
    gate.Leave();
}

TEST(FairGate, ARequestNotServedBeforeItsDeadlineGivesUpAndLeavesTheQueue) {
    FairGate gate(GateLimits{});
    ASSERT_EQ(gate.Enter("holder", Later()), GateEntry::Granted);
    // The 20 ms deadline passes while "holder" keeps the slot, so Enter returns TimedOut and the
    // request is no longer counted as waiting.
    EXPECT_EQ(gate.Enter("late", std::chrono::steady_clock::now() + 20ms), GateEntry::TimedOut);
    EXPECT_EQ(gate.Waiting(), 0);
    gate.Leave();
    // A deadline of now still gets the slot, because it is free and no wait is needed.
    EXPECT_EQ(gate.Enter("next", std::chrono::steady_clock::now()), GateEntry::Granted) << "the slot is free again";
    gate.Leave();
}

}  // namespace
}  // namespace skua::server
