#pragma once
// One request and its answer as the host's services see them, free of sockets.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skua::server {

struct Request {
    std::string path;         // "/Corvel/cgi-php/clientservice.php"
    std::string query;        // after "?", still percent-encoded
    std::string peerAddress;  // numeric address of the workstation
    // The address as the host's limits count it: the same, but an IPv6 address by its /64
    // (one subscriber's share).
    std::string client;
};

struct Response {
    int status = 200;
    std::string body;  // Latin-1 bytes, lines ended by LF
    // Set for replies that carry something that must reach the workstation exactly once
    // (handoffs). The connection then closes after the reply, and the callback learns
    // whether the workstation read the whole reply: true only when it closed its end in
    // an orderly way; false on a reset, a time-out, a failed write or a host shutdown.
    std::function<void(bool delivered)> onDelivered;
    // The connection is closed after the reply (a refusal that should hold nothing).
    bool close = false;
};

using RequestHandler = std::function<Response(const Request&)>;

// Looks at the start of a request head that has grown large (a poll's upload) before the
// rest is read: a refusal, or nothing to read on.
using LargeHeadCheck = std::function<std::optional<Response>(std::string_view headStart)>;

}  // namespace skua::server
