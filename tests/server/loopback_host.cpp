#include "loopback_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace skua::server::test {
namespace {

sockaddr_in LoopbackAddress(const std::string& address, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, address.c_str(), &a.sin_addr);
    return a;
}

// The status and body of one reply read as far as its Content-Length, as a workstation
// reads it before it closes the connection.
Response ReadReply(int fd) {
    std::string received;
    char chunk[4096];
    std::size_t headEnd = std::string::npos, bodyBytes = 0;
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + bodyBytes) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return {0, "no complete reply", {}};
        received.append(chunk, static_cast<std::size_t>(n));
        if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t length = received.find("Content-Length: ");
            bodyBytes = length < headEnd ? std::strtoul(received.c_str() + length + 16, nullptr, 10) : 0;
        }
    }
    return {std::atoi(received.c_str() + received.find(' ') + 1), received.substr(headEnd + 4, bodyBytes), {}};
}

}  // namespace

LoopbackHost::LoopbackHost(Engine engine, HostConfig config, HashCost checkCost)
    : HostFixture(engine, config, checkCost) {
    ServerOptions options;
    options.port = 0;
    m_server = std::make_unique<HttpServer>(options, [this](const Request& r) { return host->Handle(r); });
    std::string error;
    if (!m_server->Start(error)) throw std::runtime_error(error);
}

LoopbackHost::~LoopbackHost() { m_server->Stop(); }

Response LoopbackHost::Get(const std::string& script, const std::string& query, const std::string& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const sockaddr_in from = LoopbackAddress(address, 0);
    const sockaddr_in to = LoopbackAddress("127.0.0.1", m_server->Port());
    Response reply{0, "no connection", {}};
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
        const std::string request = "GET /Corvel/cgi-php/" + script + "?" + query +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        reply = ReadReply(fd);
    }
    ::close(fd);
    return reply;
}

}  // namespace skua::server::test
