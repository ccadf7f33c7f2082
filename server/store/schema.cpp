#include "store/schema.h"

#include <span>
#include <string>
#include <vector>

namespace skua::server {
namespace {

// One step from the version before it. The statements are written in SQLite's words; the
// PostgreSQL engine maps the column types.
using Migration = std::vector<const char*>;

const std::vector<Migration>& Migrations() {
    static const std::vector<Migration> migrations{
        // Version 1: the first host's tables.
        {
            // Controllers who may sign on; only the Argon2id hash of each password is kept.
            "CREATE TABLE IF NOT EXISTS controllers(name TEXT PRIMARY KEY, password_hash TEXT NOT NULL,"
            " created_at INTEGER NOT NULL)",
            // One row per sign-on. The access token itself is never stored, only its digest.
            "CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, token_digest BLOB NOT NULL UNIQUE,"
            " controller TEXT NOT NULL, facility TEXT NOT NULL, address TEXT NOT NULL,"
            " signed_on_at INTEGER NOT NULL, expires_at INTEGER NOT NULL, last_seen INTEGER NOT NULL,"
            " kill_requested INTEGER NOT NULL DEFAULT 0, ended INTEGER NOT NULL DEFAULT 0)",
            "CREATE TABLE IF NOT EXISTS uploads(controller TEXT NOT NULL, facility TEXT NOT NULL,"
            " received_at INTEGER NOT NULL, flight_count INTEGER NOT NULL, flights TEXT NOT NULL,"
            " PRIMARY KEY(controller, facility))",
            // Handoffs: state 0 queued, 1 offered in a reply not yet known to be read, 2 delivered.
            "CREATE TABLE IF NOT EXISTS handoffs(id INTEGER PRIMARY KEY, sender TEXT NOT NULL,"
            " receiver TEXT NOT NULL, callsign TEXT NOT NULL, message TEXT NOT NULL, queued_at INTEGER NOT NULL,"
            " state INTEGER NOT NULL DEFAULT 0, offer INTEGER, delivered_at INTEGER)",
            "CREATE TABLE IF NOT EXISTS beta_reports(id INTEGER PRIMARY KEY, controller TEXT NOT NULL,"
            " facility TEXT NOT NULL, received_at INTEGER NOT NULL, report TEXT NOT NULL)",
        },
        // Version 2: uploads kept per sign-on, handoffs knowing the account that sent them.
        {
            // Uploads were kept per controller and facility forever; only a sign-on's current
            // one is of use, and the next poll brings it again.
            "DROP TABLE uploads",
            "CREATE TABLE uploads(session_id INTEGER PRIMARY KEY, received_at INTEGER NOT NULL,"
            " flight_count INTEGER NOT NULL, flights TEXT NOT NULL)",
            "ALTER TABLE handoffs ADD COLUMN sender_account TEXT NOT NULL DEFAULT ''",
            "CREATE INDEX IF NOT EXISTS sessions_by_facility ON sessions(facility, ended)",
            "CREATE INDEX IF NOT EXISTS sessions_by_last_seen ON sessions(last_seen)",
            "CREATE INDEX IF NOT EXISTS handoffs_waiting ON handoffs(receiver, state, id)",
            "CREATE INDEX IF NOT EXISTS handoffs_by_offer ON handoffs(offer)",
            "CREATE INDEX IF NOT EXISTS handoffs_by_sender_account ON handoffs(sender_account, state)",
        },
        // Version 3: offers owned by a host instance, sign-on attempts shared by every instance.
        {
            // An offer's id is unique in the database, whichever instance made it; the instance
            // releases its own offers when it starts again, and any instance releases an offer
            // left unsettled for longer than an exchange can take.
            "CREATE TABLE offers(id INTEGER PRIMARY KEY, instance TEXT NOT NULL, made_at INTEGER NOT NULL)",
            "CREATE INDEX offers_by_instance ON offers(instance)",
            "CREATE INDEX offers_by_made_at ON offers(made_at)",
            "ALTER TABLE handoffs ADD COLUMN offered_at INTEGER",
            // Offers numbered by an older host in its own memory can no longer be settled.
            "UPDATE handoffs SET state = 0, offer = NULL WHERE state = 1",
            // Sign-on attempts failed, or still being checked, per name and address and per
            // address; one row per key serialises the count of its attempts.
            "CREATE TABLE sign_on_attempts(id INTEGER PRIMARY KEY, attempt_key TEXT NOT NULL,"
            " at_ms INTEGER NOT NULL, failed INTEGER NOT NULL DEFAULT 0)",
            "CREATE INDEX sign_on_attempts_by_key ON sign_on_attempts(attempt_key, at_ms)",
            "CREATE TABLE sign_on_keys(attempt_key TEXT PRIMARY KEY, last_ms INTEGER NOT NULL)",
        },
        // Version 4: the callsigns each upload holds, and when each sign-on last asked for the
        // network's positions.
        {
            // Written with the upload, so that any instance names a pilot's holder from the
            // database without reading the uploads.
            "ALTER TABLE uploads ADD COLUMN callsigns TEXT NOT NULL DEFAULT ''",
            "ALTER TABLE sessions ADD COLUMN positions_asked_ms INTEGER NOT NULL DEFAULT 0",
        },
        // Version 5: one live session per facility, bans after a kill, locks for counted inserts.
        {
            // Two sign-ons at one facility at the same moment through two instances could
            // both have started a session: the older of any such pair ends.
            "UPDATE sessions SET ended = 1 WHERE ended = 0 AND id NOT IN"
            " (SELECT max(id) FROM sessions WHERE ended = 0 GROUP BY facility)",
            "CREATE UNIQUE INDEX sessions_live_per_facility ON sessions(facility) WHERE ended = 0",
            "CREATE INDEX sessions_by_controller ON sessions(controller, ended)",
            // A controller the operator disconnected from a facility may not sign on there
            // again until `until`.
            "CREATE TABLE bans(controller TEXT NOT NULL, facility TEXT NOT NULL, until INTEGER NOT NULL,"
            " PRIMARY KEY(controller, facility))",
            "CREATE TABLE row_locks(lock_key TEXT PRIMARY KEY)",
            "CREATE INDEX handoffs_by_queued_at ON handoffs(state, queued_at)",
        },
    };
    return migrations;
}

// The version of the database as it stands: a database without the version table holds
// the first host's tables (version 1), or its upgrade marked in the SQLite file's header
// (version 2), or nothing yet (0).
int FoundVersion(Transaction& tx) {
    if (tx.HasTable("schema_version")) {
        Statement s = tx.Prepare("SELECT version FROM schema_version");
        return s.Step() ? static_cast<int>(s.Int(0)) : 0;
    }
    if (!tx.HasTable("handoffs")) return 0;
    return tx.LegacySchemaMark() >= 1 ? 2 : 1;
}

}  // namespace

int LatestSchemaVersion() {
    return static_cast<int>(Migrations().size());
}

void MigrateSchema(Database& db) {
    Transaction tx = db.Begin(Durability::Full);
    tx.LockSchema();
    const int found = FoundVersion(tx);
    const int latest = LatestSchemaVersion();
    if (found > latest)
        throw StoreError("The database has schema version " + std::to_string(found) + ", newer than this host's " +
                         std::to_string(latest) + ": serve it with a newer skua-server");
    if (found == latest) return;
    if (!tx.HasTable("schema_version")) {
        tx.Execute("CREATE TABLE schema_version(version INTEGER NOT NULL)");
        tx.Execute("INSERT INTO schema_version(version) VALUES(0)");
    }
    for (const Migration& step : std::span(Migrations()).subspan(static_cast<std::size_t>(found)))
        for (const char* sql : step) tx.Execute(sql);
    tx.Execute("UPDATE schema_version SET version = " + std::to_string(latest));
    tx.Commit();
}

}  // namespace skua::server
