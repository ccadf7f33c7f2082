#pragma once
// The PROXY protocol header (versions 1 and 2) that a layer-4 balancer puts before a
// client's bytes, naming the client's address. Read byte-exact from the socket, so that
// what follows (the HTTP request, or the TLS handshake) stays unread.
#include <string>

#include "http/stream.h"
#include "wire/result.h"

namespace skua::server {

// The client's numeric address that the header names; "" when the header speaks for the
// balancer itself (a health check: version 2's LOCAL, version 1's UNKNOWN). The reason when
// the connection does not begin with a well-formed header before `deadline`.
Result<std::string> ReadProxyHeader(int fd, Deadline deadline);

}  // namespace skua::server
