/*
 * Reads a fix's latitude and longitude from fields 2 and 3 of its comma-separated position record.
 */
#include "named_fix.h"

#include "core/text.h"
#include "wire/split.h"

namespace skua {

std::optional<GeoPoint> RecordPosition(std::string_view record) {
    if (record.empty()) return std::nullopt;
    return GeoPoint{LeadingNumber(GetField(record, 2, ",")), LeadingNumber(GetField(record, 3, ","))};
}

}  // namespace skua
