#include "store/schema.h"

namespace skua::server {

void CreateSchema(const std::function<void(const char* sql)>& execute) {
    // Controllers who may sign on; only the Argon2id hash of each password is kept.
    execute(
        "CREATE TABLE IF NOT EXISTS controllers("
        " name TEXT PRIMARY KEY,"
        " password_hash TEXT NOT NULL,"
        " created_at INTEGER NOT NULL)");
    // One row per sign-on. The access token itself is never stored, only its digest.
    execute(
        "CREATE TABLE IF NOT EXISTS sessions("
        " id INTEGER PRIMARY KEY,"
        " token_digest BLOB NOT NULL UNIQUE,"
        " controller TEXT NOT NULL,"
        " facility TEXT NOT NULL,"
        " address TEXT NOT NULL,"
        " signed_on_at INTEGER NOT NULL,"
        " expires_at INTEGER NOT NULL,"
        " last_seen INTEGER NOT NULL,"
        " kill_requested INTEGER NOT NULL DEFAULT 0,"
        " ended INTEGER NOT NULL DEFAULT 0)");
    execute("CREATE INDEX IF NOT EXISTS sessions_by_facility ON sessions(facility, ended)");
    execute("CREATE INDEX IF NOT EXISTS sessions_by_last_seen ON sessions(last_seen)");
    // The latest flight upload of each controller at each facility.
    execute(
        "CREATE TABLE IF NOT EXISTS uploads("
        " controller TEXT NOT NULL,"
        " facility TEXT NOT NULL,"
        " received_at INTEGER NOT NULL,"
        " flight_count INTEGER NOT NULL,"
        " flights TEXT NOT NULL,"
        " PRIMARY KEY(controller, facility))");
    // Handoffs: state 0 queued, 1 offered in a reply not yet known to be read, 2 delivered.
    execute(
        "CREATE TABLE IF NOT EXISTS handoffs("
        " id INTEGER PRIMARY KEY,"
        " sender TEXT NOT NULL,"
        " receiver TEXT NOT NULL,"
        " callsign TEXT NOT NULL,"
        " message TEXT NOT NULL,"
        " queued_at INTEGER NOT NULL,"
        " state INTEGER NOT NULL DEFAULT 0,"
        " offer INTEGER,"
        " delivered_at INTEGER)");
    execute("CREATE INDEX IF NOT EXISTS handoffs_waiting ON handoffs(receiver, state, id)");
    execute("CREATE INDEX IF NOT EXISTS handoffs_by_offer ON handoffs(offer)");
    execute(
        "CREATE TABLE IF NOT EXISTS beta_reports("
        " id INTEGER PRIMARY KEY,"
        " controller TEXT NOT NULL,"
        " facility TEXT NOT NULL,"
        " received_at INTEGER NOT NULL,"
        " report TEXT NOT NULL)");
}

}  // namespace skua::server
