/*
 * Test helpers that speak raw TCP to a host on loopback. ConnectFrom binds the socket to a chosen
 * 127.x source address, and SendAll and Receive then move bytes over that socket. RawExchange
 * chains the three on one fresh connection and then closes it, optionally with a reset.
 * EndedByHost takes sockets the caller opened earlier and polls them to count how many the host
 * has closed.
 */
#include "loopback_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace skua::server::test {

// Each setsockopt timeout is five seconds, so a stalled send or recv fails with an error instead
// of blocking the test.
int ConnectFrom(const std::string& source, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // The port stays zero, so bind picks an ephemeral port and fixes only the source address.
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void SendAll(int fd, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL turns a write to a connection the host has closed into an error return
        // rather than a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // An error or a send timeout stops sending silently; the caller only sees it in the reply
        // that follows.
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string Receive(int fd, const std::string& until) {
    std::string received;
    char chunk[4096];
    // The `until` check runs before each recv, so reading stops as soon as the data ends with
    // `until`. Otherwise it goes on until the host closes or the five-second read timeout makes
    // recv return -1.
    for (ssize_t n; (until.empty() || !received.ends_with(until)) && (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
        received.append(chunk, static_cast<std::size_t>(n));
    return received;
}

std::string RawExchange(int port, const std::string& bytes, bool reset, const std::string& source) {
    const int fd = ConnectFrom(source, port);
    if (fd < 0) return "no connection";
    SendAll(fd, bytes);
    // With `reset`, reading stops at the first "||\n", the end of a reply line, instead of waiting
    // for the host to close.
    std::string received = Receive(fd, reset ? "||\n" : "");
    if (reset) {
        // Lingering on with a zero timeout makes close send an RST instead of a FIN.
        linger abort{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    ::close(fd);
    return received;
}

int EndedByHost(const std::vector<int>& fds, int atLeast) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<pollfd> open;
    // POLLRDHUP reports the peer's shutdown, and revents also carries POLLHUP or POLLERR after a
    // reset.
    for (const int fd : fds) open.push_back(pollfd{fd, POLLIN | POLLRDHUP, 0});
    int ended = 0;
    do {
        ::poll(open.data(), open.size(), ended < atLeast ? 50 : 0);
        // Sockets that reported any event are removed, so later polls watch only the ones still
        // open. For example, with three sockets and `atLeast` 2, two reports end the loop.
        ended += static_cast<int>(std::erase_if(open, [](const pollfd& p) { return p.revents != 0; }));
    } while (ended < atLeast && !open.empty() && std::chrono::steady_clock::now() < giveUp);
    return ended;
}

}  // namespace skua::server::test
