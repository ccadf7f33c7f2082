// A database written by an older host is upgraded when a newer host opens it: nothing a
// controller relies on (accounts, handoffs waiting) is lost. A newer database is refused.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "engines.h"
#include "store/database.h"
#include "store/schema.h"
#include "support/temp_folder.h"

namespace skua::server::test {
namespace {

// The tables as the first host made them, with an account, a waiting handoff and an upload.
constexpr const char* kFirstSchema = R"(
CREATE TABLE controllers(name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE sessions(id INTEGER PRIMARY KEY, token_digest BLOB NOT NULL UNIQUE, controller TEXT NOT NULL,
  facility TEXT NOT NULL, address TEXT NOT NULL, signed_on_at INTEGER NOT NULL, expires_at INTEGER NOT NULL,
  last_seen INTEGER NOT NULL, kill_requested INTEGER NOT NULL DEFAULT 0, ended INTEGER NOT NULL DEFAULT 0);
CREATE TABLE uploads(controller TEXT NOT NULL, facility TEXT NOT NULL, received_at INTEGER NOT NULL,
  flight_count INTEGER NOT NULL, flights TEXT NOT NULL, PRIMARY KEY(controller, facility));
CREATE TABLE handoffs(id INTEGER PRIMARY KEY, sender TEXT NOT NULL, receiver TEXT NOT NULL, callsign TEXT NOT NULL,
  message TEXT NOT NULL, queued_at INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0, offer INTEGER,
  delivered_at INTEGER);
CREATE TABLE beta_reports(id INTEGER PRIMARY KEY, controller TEXT NOT NULL, facility TEXT NOT NULL,
  received_at INTEGER NOT NULL, report TEXT NOT NULL);
INSERT INTO controllers VALUES('alice', 'hash', 1);
INSERT INTO uploads VALUES('alice', 'CORVEL', 1, 1, 'BAW1||');
INSERT INTO handoffs(sender, receiver, callsign, message, queued_at) VALUES('CORVEL', 'SHANWICK', 'BAW1', 'HANDOFF||', 1);
)";

// Writes `sql` into a new SQLite file, as an older host left it.
void WriteOldDatabase(const std::string& path, const std::string& sql) {
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(old);
    sqlite3_close(old);
}

std::int64_t Number(Database& db, const char* sql) {
    Transaction tx = db.Begin();
    Statement s = tx.Prepare(sql);
    return s.Step() ? s.Int(0) : -1;
}

TEST(SchemaUpgrade, TheFirstHostsDatabaseIsUpgradedOnOpenKeepingAccountsAndHandoffs) {
    skua::test::TempFolder folder;
    const std::string path = (folder.path() / "host.db").string();
    WriteOldDatabase(path, kFirstSchema);

    for (int opening = 0; opening < 2; ++opening) {
        const std::unique_ptr<Database> db = Database::Open(path);
        EXPECT_EQ(Number(*db, "SELECT version FROM schema_version"), LatestSchemaVersion());
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM controllers"), 1);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM handoffs WHERE state = 0 AND sender_account = ''"), 1);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM uploads"), 0);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM pragma_table_info('uploads') WHERE name = 'session_id'"), 1);
    }
}

// The second host's tables, marked in the file's header: uploads per sign-on, handoffs
// with their sending account, one of them offered under the old host's own offer number.
constexpr const char* kSecondSchema = R"(
CREATE TABLE controllers(name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE sessions(id INTEGER PRIMARY KEY, token_digest BLOB NOT NULL UNIQUE, controller TEXT NOT NULL,
  facility TEXT NOT NULL, address TEXT NOT NULL, signed_on_at INTEGER NOT NULL, expires_at INTEGER NOT NULL,
  last_seen INTEGER NOT NULL, kill_requested INTEGER NOT NULL DEFAULT 0, ended INTEGER NOT NULL DEFAULT 0);
CREATE TABLE uploads(session_id INTEGER PRIMARY KEY, received_at INTEGER NOT NULL, flight_count INTEGER NOT NULL,
  flights TEXT NOT NULL);
CREATE TABLE handoffs(id INTEGER PRIMARY KEY, sender TEXT NOT NULL, sender_account TEXT NOT NULL DEFAULT '',
  receiver TEXT NOT NULL, callsign TEXT NOT NULL, message TEXT NOT NULL, queued_at INTEGER NOT NULL,
  state INTEGER NOT NULL DEFAULT 0, offer INTEGER, delivered_at INTEGER);
CREATE INDEX handoffs_waiting ON handoffs(receiver, state, id);
CREATE TABLE beta_reports(id INTEGER PRIMARY KEY, controller TEXT NOT NULL, facility TEXT NOT NULL,
  received_at INTEGER NOT NULL, report TEXT NOT NULL);
INSERT INTO controllers VALUES('alice', 'hash', 1);
INSERT INTO handoffs(sender, sender_account, receiver, callsign, message, queued_at, state, offer)
  VALUES('CORVEL', 'bob', 'SHANWICK', 'BAW1', 'HANDOFF||', 1, 1, 7);
INSERT INTO handoffs(sender, sender_account, receiver, callsign, message, queued_at, state, delivered_at)
  VALUES('CORVEL', 'bob', 'SHANWICK', 'BAW2', 'HANDOFF||', 1, 2, 2);
PRAGMA user_version = 1;
)";

TEST(SchemaUpgrade, TheSecondHostsDatabaseIsUpgradedAndItsOfferWaitsAgain) {
    skua::test::TempFolder folder;
    const std::string path = (folder.path() / "host.db").string();
    WriteOldDatabase(path, kSecondSchema);
    const std::unique_ptr<Database> db = Database::Open(path);
    EXPECT_EQ(Number(*db, "SELECT version FROM schema_version"), LatestSchemaVersion());
    EXPECT_EQ(Number(*db, "SELECT count(*) FROM controllers"), 1);
    EXPECT_EQ(Number(*db, "SELECT count(*) FROM handoffs WHERE state = 0 AND offer IS NULL AND callsign = 'BAW1'"), 1)
        << "an offer numbered by the old host can no longer be settled";
    EXPECT_EQ(Number(*db, "SELECT count(*) FROM handoffs WHERE state = 2"), 1);
}

class SchemaTest : public ::testing::TestWithParam<Engine> {
protected:
    SchemaTest() : scratch(GetParam(), folder.path(), GetParam() == Engine::Postgres ? TestPostgresUri() : "") {}
    skua::test::TempFolder folder;
    ScratchDatabase scratch;
};

TEST_P(SchemaTest, ANewDatabaseHasTheLatestTablesAndOpensAgainUnchanged) {
    for (int opening = 0; opening < 2; ++opening) {
        const std::unique_ptr<Database> db = Database::Open(scratch.Location());
        EXPECT_EQ(Number(*db, "SELECT version FROM schema_version"), LatestSchemaVersion());
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM schema_version"), 1);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM offers"), 0);
    }
}

TEST_P(SchemaTest, ANewerDatabaseIsRefusedWithItsVersion) {
    {
        const std::unique_ptr<Database> db = Database::Open(scratch.Location());
        Transaction tx = db->Begin();
        tx.Prepare("UPDATE schema_version SET version = ?1").Bind(1, std::int64_t{LatestSchemaVersion() + 1}).Run();
        tx.Commit();
    }
    try {
        Database::Open(scratch.Location());
        ADD_FAILURE() << "a newer database was opened";
    } catch (const StoreError& e) {
        EXPECT_EQ(std::string(e.what()), "The database has schema version " + std::to_string(LatestSchemaVersion() + 1) +
                                             ", newer than this host's " + std::to_string(LatestSchemaVersion()) +
                                             ": serve it with a newer skua-server");
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SchemaTest, kBothEngines, EngineName);

TEST(DatabaseLocation, AUriHoldingAPasswordIsRefusedWithoutRepeatingIt) {
    for (const char* uri : {"postgresql://skua:s3cret-word@127.0.0.1:1/skua",
                            "postgresql://skua@127.0.0.1:1/skua?password=s3cret-word"}) {
        try {
            Database::Open(uri);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("must not hold a password"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace skua::server::test
