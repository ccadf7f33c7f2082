#include "http/query.h"

#include <algorithm>
#include <cctype>

namespace skua::server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t escape = std::min(text.find('%', i), text.size());
        out.append(text.substr(i, escape - i));
        i = escape;
        if (i == text.size()) break;
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<std::string_view> QueryParams::Find(std::string_view key) const {
    for (const auto& [k, v] : m_pairs)
        if (k == key) return std::string_view(v);
    return std::nullopt;
}

std::optional<QueryParams> ParseQuery(std::string_view query, std::size_t maxPairs, std::string& error) {
    QueryParams params;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            error = "Malformed query";
            return std::nullopt;
        }
        std::optional<std::string> key = PercentDecode(pair.substr(0, equals));
        std::optional<std::string> value = PercentDecode(pair.substr(equals + 1));
        if (!key || !value) {
            error = "Malformed escape in query";
            return std::nullopt;
        }
        if (params.Has(*key)) {
            error = "A query key is given twice";
            return std::nullopt;
        }
        if (params.m_pairs.size() >= maxPairs) {
            error = "Too many query keys";
            return std::nullopt;
        }
        params.m_pairs.emplace_back(std::move(*key), std::move(*value));
    }
    return params;
}

}  // namespace skua::server
