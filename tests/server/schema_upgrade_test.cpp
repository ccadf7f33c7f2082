// A database written by the first host is upgraded when a newer host opens it: nothing a
// controller relies on (accounts, handoffs waiting) is lost.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "store/database.h"
#include "support/temp_folder.h"

namespace skua::server {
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

std::int64_t Number(Database& db, const char* sql) {
    Transaction tx = db.Begin();
    Statement s = tx.Prepare(sql);
    return s.Step() ? s.Int(0) : -1;
}

TEST(SchemaUpgrade, TheFirstHostsDatabaseIsUpgradedOnOpenKeepingAccountsAndHandoffs) {
    skua::test::TempFolder folder;
    const std::string path = (folder.path() / "host.db").string();
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old, kFirstSchema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(old);

    for (int opening = 0; opening < 2; ++opening) {
        const std::unique_ptr<Database> db = Database::Open(path);
        EXPECT_EQ(Number(*db, "PRAGMA user_version"), 1);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM controllers"), 1);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM handoffs WHERE state = 0 AND sender_account = ''"), 1);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM uploads"), 0);
        EXPECT_EQ(Number(*db, "SELECT count(*) FROM pragma_table_info('uploads') WHERE name = 'session_id'"), 1);
    }
}

}  // namespace
}  // namespace skua::server
