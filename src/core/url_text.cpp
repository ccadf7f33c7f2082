/*
 * Percent-encoding of query values. PercentEncode escapes every byte except the unreserved ones,
 * and PercentDecode reverses it, failing on a bad escape. QueryValue finds a key's pair in the
 * query and decodes it, giving "" when decoding fails.
 */
#include "url_text.h"

#include <algorithm>

namespace skua {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High nibble first, then low: a blank (0x20) becomes "%20", and each byte of a
            // multi-byte character is escaped on its own.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Runs without a "%" are copied whole: the host decodes every query it serves.
std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t escape = std::min(text.find('%', i), text.size());
        out.append(text.substr(i, escape - i));
        i = escape;
        if (i == text.size()) break;
        // Two characters must follow the "%", so a trailing "%" or "%4" fails.
        if (i + 2 >= text.size()) return std::nullopt;
        const std::optional<int> high = HexValue(text[i + 1]);
        const std::optional<int> low = HexValue(text[i + 2]);
        if (!high || !low) return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, the byte 'A'; this step and the loop's ++i then move i past
        // all three characters.
        out += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return out;
}

std::string QueryValue(std::string_view url, std::string_view key) {
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return {};
    for (size_t start = query + 1; start <= url.size();) {
        size_t end = url.find('&', start);
        if (end == std::string_view::npos) end = url.size();
        const std::string_view pair = url.substr(start, end - start);
        // The key must be followed at once by '=', so key "k" does not match "kk=1"; the first
        // matching pair wins, and "k=" gives "".
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=')
            return PercentDecode(pair.substr(key.size() + 1)).value_or(std::string());
        start = end + 1;
    }
    return {};
}

}  // namespace skua
