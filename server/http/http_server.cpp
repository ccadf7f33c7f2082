/*
 * A GET-only HTTP/1.1 server with one thread per connection. AcceptLoop admits each socket against
 * a total and a per-client limit, evicting an idle connection when the pool is full, then starts
 * Serve. Serve reads request heads, calls the handler and writes replies, keeping the connection
 * alive between requests. A trusted proxy's connection first reads a proxy header naming the
 * client and is counted only then. Counts and connection flags are shared under m_mutex, finished
 * threads are reaped by the accept loop, and Stop joins the rest. A reply with onDelivered closes
 * the connection and reports whether the client closed in order.
 */
#include "http/http_server.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <algorithm>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "http/client_address.h"
#include "http/proxy_header.h"
#include "http/request_head.h"
#include "http/stream.h"
#include "protocol/reply.h"

namespace skua::server {

struct HttpServer::Connection {
    std::string address;  // the client's numeric address (behind a balancer, as its header names it)
    std::string client;   // as the limits count it (CountedAddress)
    // Set as Serve's last step and read by ReapFinished without the lock, which then joins the
    // thread.
    std::atomic<bool> finished{false};
    // Under the server's mutex:
    int fd = -1;  // -1 once closed
    // While set, Stop does not shut the socket, so the delivery check ends on its own deadline.
    bool settling = false;
    bool awaitingRequest = true;  // TLS handshake, keep-alive wait or a head still arriving
    // EvictFor prefers the longest-waiting connection among clients holding equally many.
    std::chrono::steady_clock::time_point awaitingSince = std::chrono::steady_clock::now();
    bool admitted = false;  // counted in the pool under `client`
    bool evicted = false;   // ended to make room, and no longer counted in the pool
    // Owned by the connection's thread:
    std::size_t headBytesHeld = 0;  // of the large-head budget
    std::thread thread;
};

namespace {

using Clock = std::chrono::steady_clock;

const char* StatusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Internal Server Error";
    }
}

// The body is sent whole with a Content-Length. `close` chooses the Connection header.
std::string ResponseBytes(const Response& response, bool close) {
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + StatusText(response.status) + "\r\n";
    out += "Content-Type: text/plain; charset=ISO-8859-1\r\n";
    out += "Cache-Control: no-store\r\n";
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    out += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    out += response.body;
    return out;
}

Response Refusal(int status, const char* text) {
    // Without onDelivered, a refusal takes the ordinary write path.
    return Response{status, ErrorReply(text), {}};
}

std::string PeerAddress(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    else if (peer.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
    // An unknown family gives "".
    return text;
}

void SetNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

// The canonical numeric form of an address (as PeerAddress gives it), or "" when none.
std::string CanonicalAddress(const std::string& address) {
    unsigned char bytes[sizeof(in6_addr)];
    char text[INET6_ADDRSTRLEN] = {};
    // The round trip normalises the spelling, e.g. "2001:DB8::0001" becomes "2001:db8::1", so it
    // compares equal to PeerAddress's text in IsTrustedProxy.
    if (::inet_pton(AF_INET, address.c_str(), bytes) == 1) return ::inet_ntop(AF_INET, bytes, text, sizeof text);
    if (::inet_pton(AF_INET6, address.c_str(), bytes) == 1) return ::inet_ntop(AF_INET6, bytes, text, sizeof text);
    return "";
}

// After a handoff reply: the workstation read it all if it closes its end in order.
bool PeerClosedInOrder(Stream& stream, Deadline deadline) {
    char scrap[4096];
    std::size_t drained = 0;
    for (;;) {
        const std::optional<std::size_t> n = stream.Read(scrap, sizeof scrap, deadline);
        // A read error or time-out gives false. A read of 0, the peer's orderly close, gives true.
        if (!n || *n == 0) return n.has_value();
        drained += *n;
        // More than 1 MiB sent after the reply counts as not delivered, so a client that keeps
        // sending cannot hold the thread.
        if (drained > (1u << 20)) return false;
    }
}

// A refusal given before the request has arrived whole: the reply, then the host's end
// closed and what the client still sends thrown away for a moment (a bounded time and
// amount), so that the close does not reset the connection before the client has read the
// reply.
void RefuseMidRequest(Stream& stream, const Response& refusal, std::chrono::milliseconds timeout) {
    // If the reply cannot be written, there is no reason to wait for the client.
    if (!stream.WriteAll(ResponseBytes(refusal, true), Clock::now() + timeout)) return;
    stream.ShutdownWrite(Clock::now() + timeout);
    // Only drains. Whether the client closed in order does not matter for a refusal.
    PeerClosedInOrder(stream, Clock::now() + std::chrono::seconds(1));
}

}  // namespace

HttpServer::HttpServer(ServerOptions options, RequestHandler handler, TlsContext* tls, LargeHeadCheck largeHeads)
    : m_options(std::move(options)), m_handler(std::move(handler)), m_tls(tls), m_largeHeads(std::move(largeHeads)) {}

HttpServer::~HttpServer() {
    Stop();
}

Status HttpServer::Start() {
    // Stored in canonical form, so differently written forms of a proxy's address still match.
    m_trustedProxies.clear();
    for (const std::string& proxy : m_options.trustedProxies) {
        const std::string canonical = CanonicalAddress(proxy);
        if (canonical.empty()) return Failure{"Trusted proxy " + proxy + " is not a numeric address"};
        m_trustedProxies.push_back(canonical);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Numeric host and port only, so no name lookup. Only the first result is used.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(m_options.port);
    if (const int rc = getaddrinfo(m_options.address.c_str(), port.c_str(), &hints, &found); rc != 0) {
        return Failure{"Cannot use address " + m_options.address + ": " + gai_strerror(rc)};
    }
    int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    const int on = 1;
    // Lets a restarted host bind while old connections linger in TIME_WAIT.
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (fd < 0 || ::bind(fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd, 1024) != 0) {
        Failure failure{"Cannot listen on " + m_options.address + " port " + port + ": " + std::strerror(errno)};
        if (fd >= 0) ::close(fd);
        freeaddrinfo(found);
        return failure;
    }
    freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    // With port 0 configured, this learns the port the system chose.
    m_port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                               : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    m_listenFd = fd;
    // Cleared so that Start after Stop accepts again.
    m_stopping = false;
    // A workstation that goes away while a TLS reply is written must not end the host:
    // OpenSSL writes with write(), which raises SIGPIPE on a closed connection.
    std::signal(SIGPIPE, SIG_IGN);
    m_acceptThread = std::thread([this] { AcceptLoop(); });
    return {};
}

void HttpServer::Stop() {
    // Without a listening socket (never started, or already stopped) there is nothing to do, so
    // the destructor's call is harmless.
    if (m_listenFd < 0) return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    ::shutdown(m_listenFd, SHUT_RDWR);  // wakes the accept loop at once
    if (m_acceptThread.joinable()) m_acceptThread.join();
    // Taken out under the lock but joined outside it, since each thread locks m_mutex at the end
    // of Serve.
    std::list<std::unique_ptr<Connection>> connections;
    {
        std::lock_guard lock(m_mutex);
        for (auto& c : m_connections)
            if (!c->settling && c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
        connections.swap(m_connections);
    }
    for (auto& c : connections) c->thread.join();
    ::close(m_listenFd);
    m_listenFd = -1;
}

void HttpServer::AcceptLoop() {
    while (!m_stopping) {
        ReapFinished();
        pollfd p{m_listenFd, POLLIN, 0};
        // The 200 ms time-out wakes the loop to check m_stopping and reap finished threads even
        // when nobody connects.
        if (::poll(&p, 1, 200) <= 0) continue;
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(m_listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // A failed accept is ignored and the loop goes on.
        if (fd < 0) continue;
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->address = PeerAddress(peer);
        connection->client = CountedAddress(connection->address);
        // A balancer's connection is admitted once its header has named the client; until
        // then it counts only against the pool as a whole.
        if (IsTrustedProxy(connection->address)) {
            std::lock_guard lock(m_mutex);
            // Waiting proxied connections count against the total only and never cause an
            // eviction.
            if (m_awaitingProxyHeader + m_inPool >= m_options.maxConnections) {
                ::close(fd);
                continue;
            }
            ++m_awaitingProxyHeader;
        } else if (!Admit(connection->client)) {
            ::close(fd);
            continue;
        } else {
            connection->admitted = true;
        }
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        SetNonBlocking(fd);
        // Taken before the unique_ptr moves into the list. The list node keeps the Connection at
        // this address.
        Connection& c = *connection;
        // Held while the thread starts, so Stop and ReapFinished cannot see the entry before its
        // thread is set.
        std::lock_guard lock(m_mutex);
        m_connections.push_back(std::move(connection));
        try {
            c.thread = std::thread([this, &c] { Serve(c); });
        } catch (const std::system_error&) {
            // No thread to be had: the connection is refused, the host goes on.
            ::close(fd);
            if (c.admitted)
                Forget(c.client);
            else
                --m_awaitingProxyHeader;
            // The entry just pushed is the last one; popping it destroys the Connection.
            m_connections.pop_back();
        }
    }
}

void HttpServer::ReapFinished() {
    std::list<std::unique_ptr<Connection>> done;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            // Taken before the splice, which moves `it` out of m_connections.
            auto next = std::next(it);
            if ((*it)->finished) done.splice(done.end(), m_connections, it);
            it = next;
        }
    }
    // Joined outside the lock. `finished` is Serve's last step, so the join only waits out its
    // return.
    for (auto& c : done) c->thread.join();
}

bool HttpServer::Admit(const std::string& client) {
    std::lock_guard lock(m_mutex);
    const auto found = m_perAddress.find(client);
    const std::size_t held = found == m_perAddress.end() ? 0 : found->second;
    // A client already at its per-address limit is refused, even when the pool has room.
    if (held >= m_options.maxConnectionsPerAddress) return false;
    // With the pool full, a newcomer gets in only by evicting someone.
    if (m_inPool >= m_options.maxConnections && !EvictFor(held)) return false;
    ++m_perAddress[client];
    ++m_inPool;
    return true;
}

bool HttpServer::IsTrustedProxy(const std::string& address) const {
    return std::find(m_trustedProxies.begin(), m_trustedProxies.end(), address) != m_trustedProxies.end();
}

bool HttpServer::AdmitBehindProxy(Connection& connection) {
    const Result<std::string> named = ReadProxyHeader(connection.fd, Clock::now() + m_options.requestTimeout);
    {
        std::lock_guard lock(m_mutex);
        --m_awaitingProxyHeader;
    }
    if (!named) return false;
    if (!named->empty()) {
        connection.address = named.value();
        connection.client = CountedAddress(connection.address);
    }
    if (!Admit(connection.client)) return false;
    std::lock_guard lock(m_mutex);
    connection.admitted = true;
    connection.awaitingSince = Clock::now();
    return true;
}

bool HttpServer::EvictFor(std::size_t heldByNewcomer) {
    Connection* victim = nullptr;
    // Starts at the newcomer's count, so only a client holding more connections than the newcomer
    // can lose one. For example, a newcomer holding 1 can evict an idle connection of a client
    // holding 3. Among equals, the longest waiting goes.
    std::size_t victimHolds = heldByNewcomer;
    for (const auto& c : m_connections) {
        // Only admitted connections waiting for a request are candidates. One serving a request is
        // never interrupted.
        if (c->evicted || !c->admitted || !c->awaitingRequest || c->fd < 0) continue;
        // An admitted connection that has not been evicted is always counted under its client, so
        // at() finds it.
        const std::size_t holds = m_perAddress.at(c->client);
        if (holds > victimHolds || (victim && holds == victimHolds && c->awaitingSince < victim->awaitingSince)) {
            victim = c.get();
            victimHolds = holds;
        }
    }
    if (!victim) return false;
    victim->evicted = true;
    ::shutdown(victim->fd, SHUT_RDWR);  // its thread wakes, ends and closes it
    // The counts drop now, so the newcomer takes the place at once. Serve then skips Forget
    // because `evicted` is set.
    Forget(victim->client);
    return true;
}

void HttpServer::Forget(const std::string& address) {
    // The address must be counted. Its entry is erased at zero, so the map holds only clients with
    // connections.
    if (--m_perAddress.at(address) == 0) m_perAddress.erase(address);
    --m_inPool;
}

bool HttpServer::HoldHeadBytes(Connection& connection, std::size_t bufferBytes) {
    // Only bytes beyond smallHeadBytes draw on the shared budget. For example, with 8 KiB small
    // and a 20 KiB buffer, 12 KiB is held.
    const std::size_t needed = bufferBytes > m_options.smallHeadBytes ? bufferBytes - m_options.smallHeadBytes : 0;
    // The common case of a small head needs no lock.
    if (needed == connection.headBytesHeld) return true;
    std::lock_guard lock(m_mutex);
    const std::size_t othersHold = m_headBytesHeld - connection.headBytesHeld;
    // Growth past the budget is refused, but shrinking is always allowed.
    if (needed > connection.headBytesHeld && othersHold + needed > m_options.largeHeadBudget) return false;
    m_headBytesHeld = othersHold + needed;
    connection.headBytesHeld = needed;
    return true;
}

bool HttpServer::BeginRequest(Connection& connection) {
    std::lock_guard lock(m_mutex);
    connection.awaitingRequest = false;
    // A connection evicted between its head arriving and here drops the request unserved.
    return !connection.evicted;
}

void HttpServer::AwaitNextRequest(Connection& connection, std::string& buffer) {
    // A large head leaves a large buffer behind; a keep-alive wait should not hold it.
    if (buffer.capacity() > m_options.smallHeadBytes) buffer.shrink_to_fit();
    HoldHeadBytes(connection, buffer.size());  // never more than before
    std::lock_guard lock(m_mutex);
    connection.awaitingRequest = true;
    // Restarts the wait clock used to order evictions.
    connection.awaitingSince = Clock::now();
}

void HttpServer::Serve(Connection& connection) {
    // A proxied connection whose header fails, or that the limits refuse, is closed unserved.
    if (connection.admitted || AdmitBehindProxy(connection)) ServeRequests(connection);
    // Returns whatever this connection held of the large-head budget.
    HoldHeadBytes(connection, 0);
    std::lock_guard lock(m_mutex);
    ::close(connection.fd);
    connection.fd = -1;
    // Forget is skipped for a connection already evicted, which EvictFor forgot, or one never
    // admitted, which was never counted.
    if (connection.admitted && !connection.evicted) Forget(connection.client);
    connection.finished = true;
}

void HttpServer::Settle(Connection& connection, Stream& stream, const Response& response) {
    // Once settling, Stop() leaves the socket alone: an end of data read here is the
    // workstation's own, never the host's shutdown.
    bool proceed = false;
    {
        std::lock_guard lock(m_mutex);
        // When stopping, nothing is written and onDelivered hears false.
        proceed = !m_stopping;
        connection.settling = proceed;
    }
    bool delivered = false;
    if (proceed && stream.WriteAll(ResponseBytes(response, true), Clock::now() + m_options.requestTimeout)) {
        stream.ShutdownWrite(Clock::now() + m_options.requestTimeout);
        delivered = PeerClosedInOrder(stream, Clock::now() + m_options.deliveryTimeout);
    }
    // Called once either way: true only after the write and an orderly close by the client.
    response.onDelivered(delivered);
}

void HttpServer::ServeRequests(Connection& connection) {
    // With TLS, the handshake is bounded by requestTimeout.
    std::unique_ptr<Stream> stream = m_tls
                                         ? MakeTlsStream(connection.fd, *m_tls, Clock::now() + m_options.requestTimeout)
                                         : MakePlainStream(connection.fd);
    // A failed handshake ends the connection.
    if (!stream) return;

    std::string buffer;
    char chunk[16384];
    bool firstRequest = true;
    while (!m_stopping) {
        bool largeHeadChecked = false;
        // Wait for the first byte of the next request, then give the whole head a bound.
        Deadline deadline = Clock::now() + (firstRequest ? m_options.requestTimeout : m_options.idleTimeout);
        // Bytes left from a pipelined request mean the next head has already started, so the
        // shorter bound applies at once.
        bool started = !buffer.empty();
        std::size_t headLength = HeadLength(buffer);
        while (headLength == std::string::npos) {
            // Checked before each read, so the buffer can exceed maxHeadBytes by one chunk before
            // the 431.
            if (buffer.size() > m_options.maxHeadBytes) {
                const Response refusal = Refusal(431, "Request too large");
                stream->WriteAll(ResponseBytes(refusal, true), Clock::now() + m_options.requestTimeout);
                return;
            }
            const std::optional<std::size_t> n = stream->Read(chunk, sizeof chunk, deadline);
            // An error, a time-out, the client's close or a stop ends the connection silently.
            if (!n || *n == 0 || m_stopping) return;
            if (!started) {
                started = true;
                // Once the first byte arrives, the whole head must arrive within requestTimeout.
                deadline = Clock::now() + m_options.requestTimeout;
            }
            if (!HoldHeadBytes(connection, buffer.size() + *n)) {
                const Response refusal = Refusal(503, "Host busy: try again later");
                stream->WriteAll(ResponseBytes(refusal, true), Clock::now() + m_options.requestTimeout);
                return;
            }
            const std::size_t searched = buffer.size();
            buffer.append(chunk, *n);
            headLength = HeadLength(buffer, searched);
            // The large-head check runs at most once per head, when the buffer first passes
            // smallHeadBytes.
            if (headLength == std::string::npos && !largeHeadChecked && m_largeHeads &&
                buffer.size() > m_options.smallHeadBytes) {
                largeHeadChecked = true;
                if (const std::optional<Response> refusal = m_largeHeads(buffer)) {
                    RefuseMidRequest(*stream, *refusal, m_options.requestTimeout);
                    return;
                }
            }
        }
        firstRequest = false;
        if (!BeginRequest(connection)) return;

        const std::optional<RequestHead> head = ParseRequestHead(std::string_view(buffer).substr(0, headLength));
        // Bytes after the head are kept for the next request.
        buffer.erase(0, headLength);
        Response response;
        // Refusals always close the connection.
        bool close = true;
        // Requests with a body are refused, since only GET is served.
        if (!head || head->hasBody) {
            response = Refusal(400, "Malformed request");
        } else if (head->method != "GET") {
            response = Refusal(405, "Only GET requests are served");
        } else {
            try {
                response = m_handler(Request{head->path, head->query, connection.address, connection.client});
            } catch (...) {
                // Status 500 has no case of its own in StatusText, so it is sent as "Internal
                // Server Error".
                response = Refusal(500, "Host failure");
            }
            close = !head->keepAlive || m_stopping || response.close;
        }
        if (response.onDelivered) {
            // Settle writes the reply with Connection: close and ends the connection.
            Settle(connection, *stream, response);
            return;
        }
        const bool written = stream->WriteAll(ResponseBytes(response, close), Clock::now() + m_options.requestTimeout);
        // A failed write or a closing reply ends the loop, and Serve closes the socket.
        if (!written || close) return;
        AwaitNextRequest(connection, buffer);
    }
}

}  // namespace skua::server
