#pragma once
// The head of an HTTP/1.x request: request line and the few header fields the host acts on.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skua::server {

struct RequestHead {
    std::string method;
    std::string path;
    std::string query;  // without the "?"
    bool keepAlive = false;
    bool hasBody = false;  // Content-Length above 0 or any Transfer-Encoding
};

// Length of the head at the start of `buffer`, up to and including the empty line that
// ends it (CR LF or bare LF line ends); npos while the head is incomplete. `searched`: how
// much of the buffer an earlier call has already looked at (a head arrives in pieces).
std::size_t HeadLength(std::string_view buffer, std::size_t searched = 0);

// Reads a complete head. A target holding raw spaces (a client that did not escape a
// facility id) is still read: the method ends at the first blank, the version starts
// after the last one. nullopt for anything that is not an HTTP/1.0 or 1.1 request head.
std::optional<RequestHead> ParseRequestHead(std::string_view head);

}  // namespace skua::server
