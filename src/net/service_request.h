#pragma once
// The URL of a request to one of the service's scripts. Every value is percent-encoded, so
// nothing a controller types can end a value early or add a key of its own.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings.h"

namespace skua {

// A query key and its value as typed, before encoding.
using QueryPair = std::pair<std::string_view, std::string_view>;

// "<service base><script>?key=value&key=value", in the order given.
std::string ServiceRequestUrl(const Settings& settings, std::string_view script, const std::vector<QueryPair>& query);

}  // namespace skua
