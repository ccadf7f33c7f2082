#pragma once
// A named fix as every lookup hands it out.
#include <optional>
#include <string_view>

#include "core/geo_point.h"

namespace skua {

// What a fix is to the oceanic controller: an oceanic entry or exit point on the boundary
// of the Gander or Shanwick oceanic area, a landfall fix beyond it on the domestic side, or
// nothing in particular.
enum class FixRole { None, Entry, Landfall };

struct NamedFix {
    std::string_view name;
    std::string_view record;  // the position record "NAME,latitude,longitude"
    GeoPoint position;
    FixRole role = FixRole::None;
};

// Latitude and longitude of a position record "name,lat,lon": fields 2 and 3 read as
// leading numbers (a field without a number reads as 0). None for the empty record.
std::optional<GeoPoint> RecordPosition(std::string_view record);

}  // namespace skua
