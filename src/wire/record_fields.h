#pragma once
// A record's fields joined into its text and read back out of it, after its format, over
// plain lists of field texts: what a field means is the reader's business, not the wire's.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flight_layouts.h"
#include "result.h"

namespace skua {

// The fields joined with the format's separator, in its place. The fields are taken as
// they are: cleaning them so that none holds a separator is up to the caller.
std::string JoinFields(std::span<const std::string> fields, const RecordFormat& format);

// The fields of a record that has exactly as many as its format, else why not ("does not
// end with "||"", "has 15 fields instead of 16").
Result<std::vector<std::string_view>> SplitFields(std::string_view record, const RecordFormat& format);

}  // namespace skua
