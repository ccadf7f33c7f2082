#pragma once
// The reply to a positions request: the pilots of the last feed read in the North Atlantic
// box, each named with the facility whose latest upload holds it.
#include <string>
#include <vector>

#include "feed/pilot_index.h"
#include "store/uploads.h"

namespace skua::server {

// `pilots` null: no feed read yet, so no pilot and a feed time of 0.
std::string PositionsReplyText(const PilotIndex* pilots, const std::vector<FacilityHoldings>& holdings);

}  // namespace skua::server
