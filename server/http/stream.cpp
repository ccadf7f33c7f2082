/*
 * Wraps a connected non-blocking socket as a Stream that reads and writes either directly or
 * through an OpenSSL session. Each would-block result becomes a poll on the socket, bounded by the
 * caller's deadline, through WaitReady, the one waiting point both kinds share. A TLS session is
 * first created and handshaken by MakeTlsStream, and neither kind closes the socket.
 */
#include "http/stream.h"

#include <cerrno>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "http/tls_context.h"

namespace skua::server {

bool WaitReady(int fd, short events, Deadline deadline) {
    for (;;) {
        // The time left is recomputed on every pass, so a poll cut short by a signal resumes with
        // what remains rather than a full new wait; under a millisecond left counts as none.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

namespace {

class PlainStream : public Stream {
public:
    explicit PlainStream(int fd) : m_fd(fd) {}

    std::optional<std::size_t> Read(char* data, std::size_t size, Deadline deadline) override {
        for (;;) {
            const ssize_t n = ::recv(m_fd, data, size, 0);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno == EINTR) continue;
            // Only a would-block error leads to waiting; recv returning 0 is passed on as the
            // peer's orderly end.
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitReady(m_fd, POLLIN, deadline)) return std::nullopt;
        }
    }

    bool WriteAll(std::string_view data, Deadline deadline) override {
        while (!data.empty()) {
            // MSG_NOSIGNAL makes a peer that has gone away show as an error here rather than as a
            // SIGPIPE that would end the process.
            const ssize_t n = ::send(m_fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (n > 0) {
                data.remove_prefix(static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !WaitReady(m_fd, POLLOUT, deadline))
                return false;
        }
        return true;
    }

    void ShutdownWrite(Deadline) override { ::shutdown(m_fd, SHUT_WR); }

private:
    int m_fd;
};

class TlsStream : public Stream {
public:
    TlsStream(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {}
    // The session is owned and freed here; the socket is left open.
    ~TlsStream() override { SSL_free(m_ssl); }

    bool Handshake(Deadline deadline) {
        for (;;) {
            const int r = SSL_accept(m_ssl);
            if (r == 1) return true;
            if (!Wait(r, deadline)) return false;
        }
    }

    std::optional<std::size_t> Read(char* data, std::size_t size, Deadline deadline) override {
        for (;;) {
            std::size_t got = 0;
            const int r = SSL_read_ex(m_ssl, data, size, &got);
            if (r == 1) return got;
            // A close_notify from the peer ends its data in order and is reported as 0, like the
            // end of a plain stream.
            if (SSL_get_error(m_ssl, r) == SSL_ERROR_ZERO_RETURN) return 0;
            if (!Wait(r, deadline)) return std::nullopt;
        }
    }

    bool WriteAll(std::string_view data, Deadline deadline) override {
        while (!data.empty()) {
            std::size_t written = 0;
            const int r = SSL_write_ex(m_ssl, data.data(), data.size(), &written);
            if (r == 1) {
                data.remove_prefix(written);
                continue;
            }
            if (!Wait(r, deadline)) return false;
        }
        return true;
    }

    void ShutdownWrite(Deadline deadline) override {
        // SSL_shutdown returns 0 or 1 once close_notify is out; a negative result retries after a
        // wait, at most four times, and the socket's write side is shut whatever happened.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int r = SSL_shutdown(m_ssl);
            if (r >= 0) break;  // close_notify sent; the peer's answer is read by Read
            if (!Wait(r, deadline)) break;
        }
        ::shutdown(m_fd, SHUT_WR);
    }

private:
    // After a failed TLS call: waits for the socket when TLS asks for it, else fails.
    bool Wait(int result, Deadline deadline) {
        const int error = SSL_get_error(m_ssl, result);
        // OpenSSL keeps errors in a per-thread queue; clearing it keeps a stale entry from
        // changing what SSL_get_error reports for a later call.
        ERR_clear_error();
        if (error == SSL_ERROR_WANT_READ) return WaitReady(m_fd, POLLIN, deadline);
        if (error == SSL_ERROR_WANT_WRITE) return WaitReady(m_fd, POLLOUT, deadline);
        return false;
    }

    int m_fd;
    SSL* m_ssl;
};

}  // namespace

std::unique_ptr<Stream> MakePlainStream(int fd) {
    return std::make_unique<PlainStream>(fd);
}

std::unique_ptr<Stream> MakeTlsStream(int fd, TlsContext& context, Deadline deadline) {
    SSL* ssl = SSL_new(context.Handle());
    if (!ssl) return nullptr;
    // The stream owns the session before anything can fail, so every nullptr return below frees it
    // through the destructor.
    auto stream = std::make_unique<TlsStream>(fd, ssl);
    if (SSL_set_fd(ssl, fd) != 1 || !stream->Handshake(deadline)) return nullptr;
    return stream;
}

}  // namespace skua::server
