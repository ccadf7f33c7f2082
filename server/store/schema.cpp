#include "store/schema.h"

#include <string>

namespace skua::server {

namespace {

// The schema's version, kept in the database file's own version field. 0: the first
// host's tables; 1: uploads kept per sign-on, handoffs knowing the account that sent them.
constexpr int kSchemaVersion = 1;

void UpgradeFromFirstVersion(const std::function<void(const char* sql)>& execute) {
    // Uploads were kept per controller and facility forever; only a sign-on's current one
    // is of use, and the next poll brings it again.
    execute("DROP TABLE IF EXISTS uploads");
    execute("ALTER TABLE handoffs ADD COLUMN sender_account TEXT NOT NULL DEFAULT ''");
}

}  // namespace

void CreateSchema(const std::function<void(const char* sql)>& execute,
                  const std::function<std::int64_t(const char* sql)>& number) {
    const bool older = number("SELECT count(*) FROM sqlite_master WHERE name = 'handoffs'") > 0 &&
                       number("PRAGMA user_version") < kSchemaVersion;
    if (older) UpgradeFromFirstVersion(execute);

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
    // The latest flight upload of each live sign-on.
    execute(
        "CREATE TABLE IF NOT EXISTS uploads("
        " session_id INTEGER PRIMARY KEY,"
        " received_at INTEGER NOT NULL,"
        " flight_count INTEGER NOT NULL,"
        " flights TEXT NOT NULL)");
    // Handoffs: state 0 queued, 1 offered in a reply not yet known to be read, 2 delivered.
    execute(
        "CREATE TABLE IF NOT EXISTS handoffs("
        " id INTEGER PRIMARY KEY,"
        " sender TEXT NOT NULL,"
        " sender_account TEXT NOT NULL DEFAULT '',"
        " receiver TEXT NOT NULL,"
        " callsign TEXT NOT NULL,"
        " message TEXT NOT NULL,"
        " queued_at INTEGER NOT NULL,"
        " state INTEGER NOT NULL DEFAULT 0,"
        " offer INTEGER,"
        " delivered_at INTEGER)");
    execute("CREATE INDEX IF NOT EXISTS handoffs_waiting ON handoffs(receiver, state, id)");
    execute("CREATE INDEX IF NOT EXISTS handoffs_by_offer ON handoffs(offer)");
    execute("CREATE INDEX IF NOT EXISTS handoffs_by_sender_account ON handoffs(sender_account, state)");
    execute(
        "CREATE TABLE IF NOT EXISTS beta_reports("
        " id INTEGER PRIMARY KEY,"
        " controller TEXT NOT NULL,"
        " facility TEXT NOT NULL,"
        " received_at INTEGER NOT NULL,"
        " report TEXT NOT NULL)");
    execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
}

}  // namespace skua::server
