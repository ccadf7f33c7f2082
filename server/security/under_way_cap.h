#pragma once
// A bound on the requests under way at once, as a whole and per address, taken without
// waiting: a request beyond it is refused at once instead of holding its connection.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace skua::server {

class UnderWayCap {
public:
    UnderWayCap(std::size_t total, std::size_t perAddress) : m_total(total), m_perAddress(perAddress) {}

    // A place for a request from `address`, given back when it goes out of scope; empty
    // (false) when the bound is reached.
    class Place {
    public:
        Place(UnderWayCap* cap, std::string address) : m_cap(cap), m_address(std::move(address)) {}
        ~Place() {
            if (m_cap) m_cap->Give(m_address);
        }
        Place(Place&& other) noexcept : m_cap(std::exchange(other.m_cap, nullptr)), m_address(std::move(other.m_address)) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        explicit operator bool() const { return m_cap != nullptr; }

    private:
        UnderWayCap* m_cap;
        std::string m_address;
    };

    Place Take(const std::string& address);

private:
    void Give(const std::string& address);

    const std::size_t m_total;
    const std::size_t m_perAddress;
    std::mutex m_mutex;
    std::size_t m_underWay = 0;
    std::unordered_map<std::string, std::size_t> m_byAddress;
};

}  // namespace skua::server
