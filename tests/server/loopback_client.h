#pragma once
// Plain sockets to a host on loopback, for what an HTTP library would hide: a chosen source
// address (every address in 127.0.0.0/8 is this machine, so each stands for a different
// workstation), a request head sent in pieces, a connection kept open and silent.
#include <string>
#include <vector>

namespace skua::server::test {

// A connected socket from `source` to 127.0.0.1:`port`, or -1. Reads on it give up after
// five seconds, so a test never hangs on a host that keeps quiet.
int ConnectFrom(const std::string& source, int port);

void SendAll(int fd, const std::string& bytes);

// What the host sends until it closes (or until the read gives up), or until what has
// arrived ends with `until` when that is given.
std::string Receive(int fd, const std::string& until = "");

// Sends `bytes` on a fresh connection from `source` and gives everything the host sends back
// until it closes; "no connection" when the host cannot be reached. With `reset`, the
// connection is dropped with a reset once a reply has come in.
std::string RawExchange(int port, const std::string& bytes, bool reset = false,
                        const std::string& source = "127.0.0.1");

// How many of the open connections `fds` the host has ended (end of data or a reset). Waits,
// a bounded time, until at least `atLeast` have ended; counts at once when `atLeast` is 0.
int EndedByHost(const std::vector<int>& fds, int atLeast);

}  // namespace skua::server::test
