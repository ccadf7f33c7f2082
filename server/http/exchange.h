#pragma once
// One request and its answer as the host's services see them, free of sockets.
#include <functional>
#include <string>

namespace skua::server {

struct Request {
    std::string path;         // "/Corvel/cgi-php/clientservice.php"
    std::string query;        // after "?", still percent-encoded
    std::string peerAddress;  // numeric address of the workstation
};

struct Response {
    int status = 200;
    std::string body;  // Latin-1 bytes, lines ended by LF
    // Set for replies that carry something that must reach the workstation exactly once
    // (handoffs). The connection then closes after the reply, and the callback learns
    // whether the workstation read the whole reply: true only when it closed its end in
    // an orderly way; false on a reset, a time-out, a failed write or a host shutdown.
    std::function<void(bool delivered)> onDelivered;
};

using RequestHandler = std::function<Response(const Request&)>;

}  // namespace skua::server
