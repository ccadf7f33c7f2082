#pragma once
// The embedded engine: one SQLite file (WAL journal), one connection used under one lock,
// so transactions run one at a time.
#include <memory>
#include <string>

#include "store/database.h"

namespace skua::server {

// Opens or creates the file; throws StoreError.
std::unique_ptr<Database> OpenSqliteDatabase(const std::string& path);

}  // namespace skua::server
