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
#include "wire/result.h"

namespace skua::server {

class QueryParams {
public:
    // The decoded value of `key`; nullopt when the key is absent.
    std::optional<std::string_view> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::size_t Size() const { return m_pairs.size(); }

private:
    friend Result<QueryParams> ParseQuery(std::string_view query, std::size_t maxPairs);
    std::vector<std::pair<std::string, std::string>> m_pairs;
};

// The pairs of a query; the reason for a malformed escape, a pair without "=", a key given
// twice, or more than `maxPairs` pairs.
Result<QueryParams> ParseQuery(std::string_view query, std::size_t maxPairs);

}  // namespace skua::server
