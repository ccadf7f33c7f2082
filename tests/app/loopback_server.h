#pragma once
// HTTP and HTTPS servers on the loopback interface for tests of the network code: a real
// server answering on a free port, a port that listens but never answers, and a port where
// nothing listens.
#include <memory>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

namespace skua::test {

// Runs an httplib server (plain or TLS) on 127.0.0.1 in its own thread until destroyed.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : m_server(std::move(server)) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // A stop before the accept loop runs would be lost, and the loop would never end.
        while (ok() && !m_server->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        m_server->stop();
        m_thread.join();
    }
    httplib::Server& server() { return *m_server; }
    int port() const { return m_port; }
    bool ok() const { return m_port > 0; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = -1;
    std::thread m_thread;
};

// A loopback socket; with `listening` the kernel accepts connections but no one reads or
// answers them, without it nothing listens and a connection is refused.
class SilentPort {
public:
    explicit SilentPort(bool listening) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        if (listening) {
            ::listen(m_fd, 16);
        } else {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~SilentPort() {
        if (m_fd >= 0) ::close(m_fd);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

}  // namespace skua::test
