/*
 * Percent-encodes values for request URLs and reads them back: PercentEncode escapes each byte
 * outside the unreserved set, PercentDecode reverses it, and QueryValue finds a key in a URL's
 * query and decodes its value.
 */
#include "url_text.h"

namespace skua {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // In the worst case each byte becomes three characters, so one reservation covers any input.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High nibble, then low nibble: a blank (0x20) becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' needs two more characters after it, so "%4" at the end or "%G1" is copied
        // unchanged.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            // "+" is read as a blank, while an encoded "%2B" stays a plus.
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

std::string QueryValue(std::string_view url, std::string_view key) {
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return {};
    // Each '&'-separated pair is tried in turn and the first match wins; a trailing '&' gives one
    // empty pair, then start passes the end.
    for (size_t start = query + 1; start <= url.size();) {
        size_t end = url.find('&', start);
        if (end == std::string_view::npos) end = url.size();
        const std::string_view pair = url.substr(start, end - start);
        // The key must be followed directly by '=', so "id" does not match "idx=5"; "id=" gives
        // "".
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=')
            return PercentDecode(pair.substr(key.size() + 1));
        start = end + 1;
    }
    return {};
}

}  // namespace skua
