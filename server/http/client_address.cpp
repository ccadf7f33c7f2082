/*
 * Maps a numeric address to the key the connection limits count: IPv4 as is, IPv4-mapped IPv6 as
 * plain IPv4, and other IPv6 as its /64 prefix.
 */
#include "http/client_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdio>

namespace skua::server {

std::string CountedAddress(std::string_view numericAddress) {
    const std::string text(numericAddress);
    in6_addr v6{};
    // Text inet_pton cannot read as IPv6, including plain IPv4, is returned unchanged.
    if (::inet_pton(AF_INET6, text.c_str(), &v6) != 1) return text;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        char v4[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &v6.s6_addr[12], v4, sizeof v4);
        return v4;
    }
    // Zeroing the low eight bytes turns 2001:db8:1:2:a:b:c:d into 2001:db8:1:2::/64.
    for (int i = 8; i < 16; ++i) v6.s6_addr[i] = 0;
    char prefix[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET6, &v6, prefix, sizeof prefix);
    return std::string(prefix) + "/64";
}

}  // namespace skua::server
