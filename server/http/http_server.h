#pragma once
// The host's HTTP/1.1 listener. It serves GET requests only, one thread per connection,
// with keep-alive, bounded request heads and time-outs on every wait.
//
// The host reads its own request heads rather than using a library server because a
// workstation's poll carries its whole flight upload in the URL: up to 1000 flights,
// far more than the request-line limit that general-purpose servers build in.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "http/exchange.h"

namespace skua::server {

class Stream;
class TlsContext;

struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 8088;  // 0: any free port, see Port()
    std::size_t maxHeadBytes = 1 << 20;
    std::size_t maxConnections = 512;
    std::size_t maxConnectionsPerAddress = 64;
    std::chrono::milliseconds idleTimeout{15000};      // keep-alive wait for the next request
    std::chrono::milliseconds requestTimeout{10000};   // to receive one request head, or write a reply
    std::chrono::milliseconds deliveryTimeout{10000};  // for the workstation to close after a handoff reply
};

class HttpServer {
public:
    // `tls` may be null for plain HTTP; it must outlive the server.
    HttpServer(ServerOptions options, RequestHandler handler, TlsContext* tls = nullptr);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts accepting in a background thread; false with `error` set if the
    // address cannot be bound.
    bool Start(std::string& error);
    int Port() const { return m_port; }
    // Stops accepting, ends every connection and waits for their threads. A connection
    // waiting to learn whether its handoff reply was read is left to finish that first.
    void Stop();

private:
    struct Connection;
    void AcceptLoop();
    void Serve(Connection& connection);
    void ServeRequests(Connection& connection);
    // Sends a handoff reply and reports whether the workstation read it.
    void Settle(Connection& connection, Stream& stream, const Response& response);
    void ReapFinished();
    bool Admit(const std::string& address);
    void Release(const std::string& address);

    ServerOptions m_options;
    RequestHandler m_handler;
    TlsContext* m_tls;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::list<std::unique_ptr<Connection>> m_connections;
    std::map<std::string, std::size_t> m_perAddress;
};

}  // namespace skua::server
