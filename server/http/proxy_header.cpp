/*
 * Reads a PROXY protocol header from a socket and returns the client address it names, in the
 * numeric text form that inet_ntop gives. ReadProxyHeader reads a fixed 12 bytes first. It hands
 * off to the version 2 reader when they equal the binary signature, or to the version 1 reader,
 * passing those bytes on, when they begin with "PROXY ". Every read goes through ReadExactly,
 * which asks recv for no more than the bytes still wanted, so nothing past the header leaves the
 * socket. All reads share one deadline.
 */
#include "http/proxy_header.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "wire/split.h"

namespace skua::server {
namespace {

constexpr std::string_view kVersion2Signature("\r\n\r\n\0\r\nQUIT\n", 12);
constexpr std::size_t kLongestVersion1 = 107;  // "PROXY TCP6 ..." at its longest, CR LF included
constexpr std::size_t kLongestVersion2Tail = 1024;  // addresses and the balancer's extensions

// Loops until `size` bytes have arrived, waiting with WaitReady whenever recv would block or is
// interrupted. A peer close (recv returns 0), any other error, or WaitReady returning false ends
// it with false, leaving `data` partly filled.
bool ReadExactly(int fd, char* data, std::size_t size, Deadline deadline) {
    for (std::size_t got = 0; got < size;) {
        const ssize_t n = ::recv(fd, data + got, size - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
                   !WaitReady(fd, POLLIN, deadline)) {
            return false;
        }
    }
    return true;
}

// Renders a binary address of `family` as text; an empty string when inet_ntop fails.
std::string Numeric(int family, const void* address) {
    char text[INET6_ADDRSTRLEN] = {};
    return ::inet_ntop(family, address, text, sizeof text) ? std::string(text) : std::string();
}

// "PROXY TCP4 192.0.2.1 198.51.100.1 56324 443" after its first 12 bytes.
Result<std::string> ReadVersion1(int fd, std::string line, Deadline deadline) {
    // Reads one byte at a time so that the socket is never read past the CR LF. Counting the 12
    // bytes already read, the line may reach kLongestVersion1 bytes before it is refused.
    while (!line.ends_with("\r\n")) {
        if (line.size() >= kLongestVersion1) return Failure{"PROXY header too long"};
        char c = 0;
        if (!ReadExactly(fd, &c, 1, deadline)) return Failure{"PROXY header cut short"};
        line += c;
    }
    line.resize(line.size() - 2);
    // With the CR LF dropped, the words are PROXY, the protocol, the source, the destination, the
    // source port and the destination port; only the source address is used.
    const std::vector<std::string_view> words = SplitAll(line, " ");
    // UNKNOWN may be followed by anything, so nothing after it is checked.
    if (words.size() >= 2 && words[1] == "UNKNOWN") return std::string();
    if (words.size() != 6 || (words[1] != "TCP4" && words[1] != "TCP6")) return Failure{"PROXY header malformed"};
    const int family = words[1] == "TCP4" ? AF_INET : AF_INET6;
    const std::string source(words[2]);
    unsigned char parsed[sizeof(in6_addr)];
    // Parsing and re-rendering gives the address in inet_ntop's canonical form; for example
    // "2001:0db8::0001" comes back as "2001:db8::1".
    if (::inet_pton(family, source.c_str(), parsed) != 1) return Failure{"PROXY header's address malformed"};
    return Numeric(family, parsed);
}

// After the signature come a version and command byte, a family and protocol byte, and the tail's
// length as a 16-bit big-endian number; for example, head[2] = 0x00 and head[3] = 0x0C give 12.
Result<std::string> ReadVersion2(int fd, Deadline deadline) {
    unsigned char head[4];
    if (!ReadExactly(fd, reinterpret_cast<char*>(head), sizeof head, deadline))
        return Failure{"PROXY header cut short"};
    const std::size_t length = static_cast<std::size_t>(head[2]) << 8 | head[3];
    // The high nibble must be version 2. The length cap bounds the tail's allocation.
    if ((head[0] & 0xF0) != 0x20 || length > kLongestVersion2Tail) return Failure{"PROXY header malformed"};
    // The whole tail is read even when it goes unused, so the HTTP or TLS bytes that follow begin
    // at the socket's next read.
    std::vector<unsigned char> tail(length);
    if (!ReadExactly(fd, reinterpret_cast<char*>(tail.data()), length, deadline))
        return Failure{"PROXY header cut short"};
    const unsigned command = head[0] & 0x0F;
    if (command == 0) return std::string();  // LOCAL: the balancer's own connection
    if (command != 1) return Failure{"PROXY header malformed"};
    const unsigned family = head[1] >> 4;
    // The source address opens the tail: 4 bytes for IPv4, whose two addresses and ports take 12
    // in all, and 16 bytes for IPv6, which take 36.
    if (family == 1 && length >= 12) return Numeric(AF_INET, tail.data());
    if (family == 2 && length >= 36) return Numeric(AF_INET6, tail.data());
    return std::string();  // UNSPEC or a local socket: no client address to take
}

}  // namespace

Result<std::string> ReadProxyHeader(int fd, Deadline deadline) {
    // Both versions are at least 12 bytes long before anything may vary.
    char start[12];
    if (!ReadExactly(fd, start, sizeof start, deadline)) return Failure{"no PROXY header"};
    const std::string_view first(start, sizeof start);
    if (first == kVersion2Signature) return ReadVersion2(fd, deadline);
    if (first.starts_with("PROXY ")) return ReadVersion1(fd, std::string(first), deadline);
    return Failure{"no PROXY header"};
}

}  // namespace skua::server
