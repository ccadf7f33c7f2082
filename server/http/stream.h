#pragma once
// A connection's byte stream, plain TCP or TLS, on a non-blocking socket. Every call
// takes a deadline, so that a slow or silent peer never holds a connection for long.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace skua::server {

using Deadline = std::chrono::steady_clock::time_point;

class TlsContext;

class Stream {
public:
    virtual ~Stream() = default;
    // The number of bytes read into `data`; 0 when the peer ended its data in an orderly
    // way; nothing on a reset, an error, or when the deadline passes first.
    virtual std::optional<std::size_t> Read(char* data, std::size_t size, Deadline deadline) = 0;
    virtual bool WriteAll(std::string_view data, Deadline deadline) = 0;
    // Ends the host's side of the stream (TLS: close_notify), keeping the reading side.
    virtual void ShutdownWrite(Deadline deadline) = 0;
};

// The socket stays owned by the caller.
std::unique_ptr<Stream> MakePlainStream(int fd);
// Runs the TLS handshake; nullptr when it fails or the deadline passes.
std::unique_ptr<Stream> MakeTlsStream(int fd, TlsContext& context, Deadline deadline);

// Waits until `fd` is ready for `events` (poll flags); false on time-out.
bool WaitReady(int fd, short events, Deadline deadline);

}  // namespace skua::server
