/*
 * Splits a raw query at "&" into key and value pairs, percent-decoding each side, and keeps them
 * in arrival order; lookups scan them in turn.
 */
#include "http/query.h"

namespace skua::server {

// A linear scan. ParseQuery refuses duplicate keys, so the first match is the only one.
std::optional<std::string_view> QueryParams::Find(std::string_view key) const {
    for (const auto& [k, v] : m_pairs)
        if (k == key) return std::string_view(v);
    return std::nullopt;
}

Result<QueryParams> ParseQuery(std::string_view query, std::size_t maxPairs) {
    QueryParams params;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        // Empty pieces, as in "a=1&&b=2" or after a trailing "&", are skipped and count toward no
        // limit.
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return Failure{"Malformed query"};
        }
        std::optional<std::string> key = PercentDecode(pair.substr(0, equals));
        std::optional<std::string> value = PercentDecode(pair.substr(equals + 1));
        if (!key || !value) {
            return Failure{"Malformed escape in query"};
        }
        // Compared after decoding, so "a" and "%61" are the same key.
        if (params.Has(*key)) {
            return Failure{"A query key is given twice"};
        }
        // Checked before adding, so exactly maxPairs pairs pass and the next distinct pair fails.
        if (params.m_pairs.size() >= maxPairs) {
            return Failure{"Too many query keys"};
        }
        params.m_pairs.emplace_back(std::move(*key), std::move(*value));
    }
    return params;
}

}  // namespace skua::server
