#pragma once
// Values inside the query of a request URL. Every value the workstation puts into a URL is
// percent-encoded, so nothing a controller types (a "&" in a note, a blank in a facility id,
// a "#" in a remark) can end a value early or add a query key of its own.
#include <string>
#include <string_view>

namespace skua {

// Every byte of the UTF-8 text outside A-Z a-z 0-9 "-" "." "_" "~" as "%XX".
std::string PercentEncode(std::string_view text);
// "%XX" back to bytes and "+" to a blank; a "%" without two hex digits stays as it is.
std::string PercentDecode(std::string_view text);
// The decoded value of `key` in the query of `url`, "" when the key is absent.
std::string QueryValue(std::string_view url, std::string_view key);

}  // namespace skua
