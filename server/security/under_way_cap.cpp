/*
 * Take counts a request in total and per address, or returns an empty Place at either bound; Give,
 * run when the Place is destroyed, undoes both counts and drops an address that is back at zero.
 */
#include "security/under_way_cap.h"

namespace skua::server {

UnderWayCap::Place UnderWayCap::Take(const std::string& address) {
    std::lock_guard lock(m_mutex);
    const auto found = m_byAddress.find(address);
    if (m_underWay >= m_total || (found != m_byAddress.end() && found->second >= m_perAddress))
        return Place(nullptr, address);
    ++m_underWay;
    ++m_byAddress[address];
    return Place(this, address);
}

void UnderWayCap::Give(const std::string& address) {
    std::lock_guard lock(m_mutex);
    --m_underWay;
    if (--m_byAddress.at(address) == 0) m_byAddress.erase(address);
}

}  // namespace skua::server
