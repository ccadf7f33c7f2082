#pragma once
// The keys and values of a request's query. Every value is percent-decoded (the
// workstation encodes its values as UTF-8); "+" stays a plus sign, as in any URL
// outside HTML forms.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/url_text.h"  // PercentEncode and PercentDecode, shared with the workstation

namespace skua::server {

class QueryParams {
public:
    // The decoded value of `key`; nullopt when the key is absent.
    std::optional<std::string_view> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::size_t Size() const { return m_pairs.size(); }

private:
    friend std::optional<QueryParams> ParseQuery(std::string_view query, std::size_t maxPairs, std::string& error);
    std::vector<std::pair<std::string, std::string>> m_pairs;
};

// nullopt, with `error` set, for a malformed escape, a pair without "=", a key given
// twice, or more than `maxPairs` pairs.
std::optional<QueryParams> ParseQuery(std::string_view query, std::size_t maxPairs, std::string& error);

}  // namespace skua::server
