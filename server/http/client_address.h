#pragma once
// The address a client is counted by in the host's limits. An IPv4 address is one client.
// An IPv6 subscriber is given a whole /64 (and often more), so any address within one /64
// is the same client: "2001:db8:1:2::/64". An IPv4 address mapped into IPv6 is the IPv4
// address.
#include <string>
#include <string_view>

namespace skua::server {

std::string CountedAddress(std::string_view numericAddress);

}  // namespace skua::server
