#pragma once
// The host's HTTP/1.1 listener. It serves GET requests only, one thread per connection,
// with keep-alive, bounded request heads, time-outs on every wait, and a pool of
// connections that no few addresses can fill.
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
#include <vector>

#include "http/exchange.h"
#include "wire/result.h"

namespace skua::server {

class Stream;
class TlsContext;

struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 8088;  // 0: any free port, see Port()
    // A poll carries its flight upload in the URL: the largest the host takes is 6,150,000
    // bytes percent-encoded (rules::kUpload). With the other values and the header fields
    // it fits with 2 MiB to spare, so a poll somewhat over the upload limit still reaches
    // the host and is answered with an ERROR reply the workstation reads; beyond this, 431.
    std::size_t maxHeadBytes = 8 << 20;
    // Heads beyond `smallHeadBytes` (a poll of a few hundred flights) share one budget, so
    // that a pool of full-size heads cannot take gigabytes; a head that finds it spent is
    // answered 503, which the workstation counts as a failed poll and retries.
    std::size_t smallHeadBytes = 64 << 10;
    std::size_t largeHeadBudget = 256 << 20;
    // A full pool still takes a connection from an address holding fewer connections than
    // the address holding most: the latter's connection that has waited longest for a
    // request is ended. So a few addresses holding connections open cannot shut the others
    // out. The share bounds what one address holds; a load run's 24 keep-alive connections
    // fit, with room for those still closing after a handoff reply.
    std::size_t maxConnections = 512;
    std::size_t maxConnectionsPerAddress = 64;
    std::chrono::milliseconds idleTimeout{15000};      // keep-alive wait for the next request
    std::chrono::milliseconds requestTimeout{10000};   // to receive one request head, or write a reply
    std::chrono::milliseconds deliveryTimeout{10000};  // for the workstation to close after a handoff reply
    // Numeric addresses of the layer-4 balancers in front of the host. A connection from
    // one of them must begin with a PROXY protocol header (version 1 or 2), whose client
    // address is then the connection's in every limit and log; without one it is closed.
    // Connections from any other address are their own client and no header is read.
    std::vector<std::string> trustedProxies;
};

class HttpServer {
public:
    // `tls` may be null for plain HTTP; it must outlive the server. `largeHeads`, when
    // given, looks at the start of every request head that grows beyond `smallHeadBytes`
    // before any more of it is read, and may refuse it there.
    HttpServer(ServerOptions options, RequestHandler handler, TlsContext* tls = nullptr,
               LargeHeadCheck largeHeads = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts accepting in a background thread; the reason when the address cannot
    // be bound.
    Status Start();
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
    bool Admit(const std::string& client);
    // A balancer's connection: the client named by its PROXY header, admitted to the pool.
    bool AdmitBehindProxy(Connection& connection);
    bool IsTrustedProxy(const std::string& address) const;
    // Under the mutex.
    bool EvictFor(std::size_t heldByNewcomer);
    void Forget(const std::string& address);
    // The share of the large-head budget that a head of `bufferBytes` needs; false, with
    // the share unchanged, when the budget cannot give it.
    bool HoldHeadBytes(Connection& connection, std::size_t bufferBytes);
    // A head has arrived whole: false when the connection was ended meanwhile to make room.
    bool BeginRequest(Connection& connection);
    void AwaitNextRequest(Connection& connection, std::string& buffer);

    ServerOptions m_options;
    RequestHandler m_handler;
    TlsContext* m_tls;
    LargeHeadCheck m_largeHeads;
    std::vector<std::string> m_trustedProxies;  // in the form PeerAddress gives
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::list<std::unique_ptr<Connection>> m_connections;  // ended ones until reaped
    std::map<std::string, std::size_t> m_perAddress;        // connections counted in the pool
    std::size_t m_inPool = 0;
    std::size_t m_awaitingProxyHeader = 0;  // balancers' connections not yet admitted
    std::size_t m_headBytesHeld = 0;
};

}  // namespace skua::server
