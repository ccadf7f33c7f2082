#pragma once
// The latest flight upload of each controller at each facility.
#include <cstdint>
#include <string_view>

#include "store/database.h"

namespace skua::server {

struct Upload {
    std::string_view controller;
    std::string_view facility;
    int flightCount = 0;
    std::string_view flights;  // the upload string as sent
};

void ReplaceUpload(Transaction& tx, const Upload& upload, std::int64_t nowSeconds);

}  // namespace skua::server
