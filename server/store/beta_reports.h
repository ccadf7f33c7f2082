#pragma once
// Comments, suggestions and bug reports that controllers send to the program's makers.
#include <cstdint>
#include <string_view>

#include "store/database.h"

namespace skua::server {

void AddBetaReport(Transaction& tx, std::string_view controller, std::string_view facility, std::string_view report,
                   std::int64_t nowSeconds);
int BetaReportsSince(Transaction& tx, std::string_view controller, std::int64_t since);

}  // namespace skua::server
