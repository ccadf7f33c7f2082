#include "store/row_locks.h"

namespace skua::server {

void LockKey(Transaction& tx, std::string_view key) {
    // Writing the key's own row holds it until the transaction ends.
    tx.Prepare(
          "INSERT INTO row_locks(lock_key) VALUES(?1) ON CONFLICT(lock_key) DO UPDATE SET lock_key = excluded.lock_key")
        .Bind(1, key)
        .Run();
}

}  // namespace skua::server
