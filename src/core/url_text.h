#pragma once
// Values inside the query of a request URL, for the workstation and the service host alike.
// Every value the workstation puts into a URL is percent-encoded, so nothing a controller
// types (a "&" in a note, a blank in a facility id, a "#" in a remark) can end a value early
// or add a query key of its own.
#include <optional>
#include <string>
#include <string_view>

namespace skua {

// Every byte of the UTF-8 text outside A-Z a-z 0-9 "-" "." "_" "~" as "%XX".
std::string PercentEncode(std::string_view text);
// "%XX" back to bytes; nullopt when a "%" is not followed by two hex digits. "+" stays "+".
std::optional<std::string> PercentDecode(std::string_view text);
// The decoded value of `key` in the query of `url`; "" when the key is absent or its value
// is not properly encoded.
std::string QueryValue(std::string_view url, std::string_view key);

}  // namespace skua
