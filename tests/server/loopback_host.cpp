/*
 * Runs a host fixture behind a real HttpServer on a free loopback port and reads single replies
 * off raw sockets. The constructor wires the server's request and large-head callbacks to the
 * fixture's `host`. Get sends one GET from a chosen source address, either straight to the server
 * or to `requestPort`, and parses the reply with ReadReply.
 */
#include "loopback_host.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "loopback_client.h"

namespace skua::server::test {

Response ReadReply(int fd) {
    std::string received;
    char chunk[4096];
    std::size_t headEnd = std::string::npos, bodyBytes = 0;
    // The loop keeps reading until the blank line ending the head has arrived, plus Content-Length
    // bytes after it. For example, a head ending at offset 40 with Content-Length 12 needs 56
    // bytes.
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + bodyBytes) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // Returns status 0 if the host closes or the read times out before the reply is whole.
        if (n <= 0) return {0, "no complete reply", {}};
        received.append(chunk, static_cast<std::size_t>(n));
        if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t length = received.find("Content-Length: ");
            // Only an exact "Content-Length: " that falls inside the head counts; the value starts
            // 16 characters after it. Without such a header the body is taken as empty.
            bodyBytes = length < headEnd ? std::strtoul(received.c_str() + length + 16, nullptr, 10) : 0;
        }
    }
    // The status is the number after the first space of the status line, as in "HTTP/1.1 200 OK".
    return {std::atoi(received.c_str() + received.find(' ') + 1), received.substr(headEnd + 4, bodyBytes), {}};
}

LoopbackHost::LoopbackHost(Engine engine, HostConfig config, HashCost checkCost, ServerOptions options)
    : HostFixture(engine, config, checkCost) {
    // Port 0 makes the server bind a free port, which Port() then reports.
    options.port = 0;
    m_server = std::make_unique<HttpServer>(
        options, [this](const Request& r) { return host->Handle(r); }, nullptr,
        [this](std::string_view headStart) { return host->CheckLargeHead(headStart); });
    // A server that fails to start throws with its reason, so the test fails at construction.
    if (const Status started = m_server->Start(); !started) throw std::runtime_error(started.reason());
}

// The server is stopped while the fixture that its callbacks reach through `host` is still whole.
LoopbackHost::~LoopbackHost() { m_server->Stop(); }

Response LoopbackHost::Get(const std::string& script, const std::string& query, const std::string& address) {
    // A nonzero `requestPort` sends the request through whatever listens there, such as a relay in
    // front of the host.
    const int fd = ConnectFrom(address, requestPort != 0 ? requestPort : m_server->Port());
    if (fd < 0) return {0, "no connection", {}};
    SendAll(fd, "GET /Corvel/cgi-php/" + script + "?" + query +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    Response reply = ReadReply(fd);
    ::close(fd);
    return reply;
}

}  // namespace skua::server::test
