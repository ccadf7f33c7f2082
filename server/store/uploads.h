#pragma once
// The latest flight upload of each live sign-on. Uploads of sign-ons that have ended go,
// so the database keeps no more than one upload per controller on line.
#include <cstdint>
#include <string_view>

#include "store/database.h"

namespace skua::server {

struct Upload {
    std::int64_t sessionId = 0;
    int flightCount = 0;
    std::string_view flights;  // the upload string as sent
};

void ReplaceUpload(Transaction& tx, const Upload& upload, std::int64_t nowSeconds);
// Removes the uploads of sign-ons that have ended or expired by `nowSeconds`.
void RemoveEndedUploads(Transaction& tx, std::int64_t nowSeconds);

}  // namespace skua::server
