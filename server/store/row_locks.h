#pragma once
// Locks held until the transaction ends, one per key ("facility\nSHANWICK", ...), for rules
// that count rows and then insert one: on PostgreSQL two transactions would both count
// before either inserts. A second transaction locking the same key waits for the first.
// (SQLite runs one writer at a time anyway.)
#include <string_view>

#include "store/database.h"

namespace skua::server {

void LockKey(Transaction& tx, std::string_view key);

}  // namespace skua::server
