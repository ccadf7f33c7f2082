#pragma once
// The shared engine: a PostgreSQL database that several host instances use at once, each
// through a few connections of its own. A lost connection is made again at the next
// transaction, so the host rides out a restart of the database server.
#include <memory>
#include <string>

#include "store/database.h"

namespace skua::server {

// Checks the URI (one holding a password is refused) and connects; throws StoreError.
std::unique_ptr<Database> OpenPostgresDatabase(const std::string& uri);

}  // namespace skua::server
