/*
 * Stores controller accounts as a name with a password hash. The read of the hash doubles as the
 * test of whether a name exists.
 */
#include "store/accounts.h"

#include "store/sessions.h"

namespace skua::server {

// On an existing name only password_hash is replaced; created_at keeps its first value. Ending the
// sessions happens in the same transaction, so a rollback keeps both the old hash and those
// sessions.
int PutController(Transaction& tx, std::string_view name, std::string_view passwordHash, std::int64_t nowSeconds) {
    tx.Prepare(
          "INSERT INTO controllers(name, password_hash, created_at) VALUES(?1, ?2, ?3)"
          " ON CONFLICT(name) DO UPDATE SET password_hash = excluded.password_hash")
        .Bind(1, name)
        .Bind(2, passwordHash)
        .Bind(3, nowSeconds)
        .Run();
    return EndSessionsOf(tx, name);
}

bool HasController(Transaction& tx, std::string_view name) {
    return PasswordHashOf(tx, name).has_value();
}

std::optional<std::string> PasswordHashOf(Transaction& tx, std::string_view name) {
    Statement s = tx.Prepare("SELECT password_hash FROM controllers WHERE name = ?1");
    s.Bind(1, name);
    // No row gives nullopt, which HasController reads as no such controller.
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

}  // namespace skua::server
