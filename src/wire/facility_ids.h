#pragma once
// The facility ids a controller signs on with: one of the oceanic facilities, alone or
// followed by one space and the part of the airspace worked ("SHANWICK TRACK C"). The
// sign-on panel offers exactly these, and the service host accepts no other, so that a
// facility id can never read as anything but a facility in the lists every controller sees.
#include <string>
#include <string_view>
#include <vector>

namespace skua {

// In the order the sign-on panel lists them.
const std::vector<std::string>& SignOnFacilities();
// "NORTH", "SOUTH", "TRACK A" to "TRACK Z", "TRACK 1" to "TRACK 9".
const std::vector<std::string>& SignOnTracks();

// Every id that can be formed: each facility alone, then with each part of the airspace.
std::vector<std::string> AllFacilityIds();
bool IsFacilityId(std::string_view id);

}  // namespace skua
