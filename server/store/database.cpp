/*
 * Ties each Transaction to one engine connection: it acquires the connection, begins, and on
 * destruction rolls back unless committed, then gives the connection back. Open brings the schema
 * up to date before returning the database.
 */
#include "store/database.h"

#include <filesystem>
#include <system_error>

#include "store/postgres_database.h"
#include "store/schema.h"
#include "store/sqlite_database.h"

namespace skua::server {

// A destructor does not run when a constructor throws, so the connection is released here before
// rethrowing.
Transaction::Transaction(Database& db, Durability durability) : m_db(db), m_connection(db.Acquire()) {
    try {
        m_connection.Begin(durability);
    } catch (...) {
        m_db.Release(m_connection);
        throw;
    }
}

Transaction::~Transaction() {
    if (!m_done) m_connection.Rollback();
    m_db.Release(m_connection);
}

// m_done is set only after the engine's Commit returns. If Commit throws, the destructor still
// rolls back.
void Transaction::Commit() {
    m_connection.Commit();
    m_done = true;
}

bool IsPostgresLocation(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Status CheckDatabasePresent(const std::string& location, bool create) {
    if (create || IsPostgresLocation(location)) return {};
    std::error_code error;
    const auto size = std::filesystem::file_size(location, error);
    // A file that exists with size 0 is treated as empty.
    if (!error && size > 0) return {};
    return Failure{"Database " + location + (error ? " does not exist" : " is empty") +
                   ": add a controller first (skua-server add-controller NAME --database " + location +
                   "), or serve with --create for a new database without controllers"};
}

std::unique_ptr<Database> Database::Open(const std::string& location) {
    std::unique_ptr<Database> db =
        IsPostgresLocation(location) ? OpenPostgresDatabase(location) : OpenSqliteDatabase(location);
    MigrateSchema(*db);
    return db;
}

}  // namespace skua::server
