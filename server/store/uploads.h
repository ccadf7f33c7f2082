#pragma once
// The latest flight upload of each live sign-on. Uploads of sign-ons that have ended go,
// so the database keeps no more than one upload per controller on line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace skua::server {

struct Upload {
    std::int64_t sessionId = 0;
    int flightCount = 0;
    std::string_view flights;  // the upload string as sent
    std::string_view callsigns;  // the callsigns it holds, trimmed, upper case, each followed by a blank
};

// The callsigns held by the latest upload of a facility on line.
struct FacilityHoldings {
    std::string facility;
    std::string callsigns;  // as in Upload
};

void ReplaceUpload(Transaction& tx, const Upload& upload, std::int64_t nowSeconds);
// Removes the uploads of sign-ons that have ended, expired by `nowSeconds`, or been
// disconnected (they wait only to hear KILL), whatever facility they were at.
void RemoveEndedUploads(Transaction& tx, std::int64_t nowSeconds);
// The holdings of the live sessions heard from at or after `since`, in facility order; a
// session the operator has killed holds nothing.
std::vector<FacilityHoldings> HoldingsOnLine(Transaction& tx, std::int64_t since, std::int64_t nowSeconds);

}  // namespace skua::server
