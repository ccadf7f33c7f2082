/*
 * Implements the store's Database over one SQLite file. OpenSqliteDatabase makes the file
 * owner-only, opens it, and sets incremental vacuum, WAL and foreign keys. It wraps the handle in
 * a SqliteDatabase whose single SqliteConnection is handed out under a mutex. The connection keeps
 * one prepared SqliteCursor per SQL text and runs each transaction as BEGIN IMMEDIATE. It raises
 * synchronous to FULL only for transactions that ask for full durability, and every SQLite error
 * is thrown as StoreError.
 */
#include "store/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace skua::server {
namespace {

// A null handle has no connection to ask for a message, so the text names memory instead.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw StoreError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// The database holds the controllers' password hashes. SQLite gives the files it keeps
// beside the database (rollback journal, WAL and its index) the database's own mode, so a
// database made for the owner only keeps them so too; files left by an earlier host, as a
// killed one leaves its WAL, are tightened along with it.
void KeepToOwner(const std::string& path) {
    // The file is created here with mode 0600 before SQLite opens it, so SQLite never creates it
    // with a wider mode. O_CREAT leaves the mode of an existing file as it is, which is why the
    // chmod loop follows.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError("Cannot open database " + path + ": " + std::strerror(errno));
    ::close(fd);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        // ENOENT is passed over because the journal, WAL and shm files exist only at times; any
        // other failure stops the open.
        if (::chmod(file.c_str(), 0600) != 0 && errno != ENOENT)
            throw StoreError("Cannot make " + file + " readable by its owner only: " + std::strerror(errno));
    }
}

// Owns one prepared statement and finalizes it when destroyed. Binds use SQLITE_TRANSIENT, so
// SQLite copies the bytes and the string_views need not outlive the call.
class SqliteCursor : public Cursor {
public:
    SqliteCursor(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    ~SqliteCursor() override { sqlite3_finalize(m_stmt); }

    void BindText(int index, std::string_view text) override {
        if (sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            Fail(m_db, "Cannot bind a value");
    }
    void BindInt(int index, std::int64_t value) override {
        if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) Fail(m_db, "Cannot bind a value");
    }
    void BindBytes(int index, std::string_view bytes) override {
        if (sqlite3_bind_blob(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            Fail(m_db, "Cannot bind a value");
    }
    bool Step() override {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Any result code other than a row or done is thrown. Fail is noreturn, so no return
        // statement follows it.
        Fail(m_db, "Storage failure");
    }
    std::int64_t Int(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    std::string Text(int column) const override {
        // The column is read as a blob, so the bytes come back whole with their length, zero bytes
        // included. A NULL or empty value gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(m_stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)))
                    : std::string();
    }
    void Reset() override {
        sqlite3_reset(m_stmt);
        // Reset alone keeps the last bindings. Clearing them makes any parameter left unbound read
        // as NULL on the next use of this cached statement.
        sqlite3_clear_bindings(m_stmt);
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt;
};

class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(sqlite3* db) : m_db(db) {}
    ~SqliteConnection() override {
        // The cursors go first: each one finalizes its statement, and sqlite3_close refuses to
        // close while statements are left unfinalized.
        m_cursors.clear();
        sqlite3_close(m_db);
    }

    void Begin(Durability durability) override {
        m_durability = durability;
        if (durability == Durability::Full) Execute("PRAGMA synchronous=FULL");
        try {
            // IMMEDIATE takes the write lock at the start. Another process holding it makes this
            // wait for the busy timeout here, rather than fail at the transaction's first write.
            Execute("BEGIN IMMEDIATE");
        } catch (const StoreError&) {
            RestoreDurability();
            throw;
        }
    }
    void Commit() override {
        Execute("COMMIT");
        RestoreDurability();
    }
    void Rollback() noexcept override {
        // Errors are ignored so that Rollback can stay noexcept and run while an exception
        // unwinds.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        RestoreDurability();
    }
    Cursor& Prepare(std::string_view sql) override {
        // Statements are cached by their SQL text for the life of the connection, and the same
        // Cursor object comes back for every request of that text. Two uses of one text at the
        // same time would therefore share one statement.
        if (auto it = m_cursors.find(sql); it != m_cursors.end()) return *it->second;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                               nullptr) != SQLITE_OK)
            Fail(m_db, "Cannot prepare a statement");
        return *m_cursors.emplace(std::string(sql), std::make_unique<SqliteCursor>(m_db, stmt)).first->second;
    }
    void Execute(std::string_view sql) override {
        char* message = nullptr;
        // A string_view may have no terminating zero, and sqlite3_exec needs one, hence the copy.
        if (sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "unknown error";
            sqlite3_free(message);
            throw StoreError("Storage failure: " + text);
        }
    }
    std::int64_t Changes() const override { return sqlite3_changes64(m_db); }
    bool HasTable(std::string_view name) override {
        Statement s(Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1"));
        s.Bind(1, name);
        return s.Step() && s.Int(0) > 0;
    }
    // BEGIN IMMEDIATE already keeps every other writer out.
    void LockSchema() override {}
    // No clause is needed: transactions here run one at a time, so no row is ever held by another
    // transaction.
    std::string_view SkipLockedRows() const override { return ""; }
    // This only returns pages when auto_vacuum is INCREMENTAL, which OpenSqliteDatabase ensures.
    void ReturnFreePages() override { Execute("PRAGMA incremental_vacuum"); }
    int LegacySchemaMark() override {
        Statement s(Prepare("PRAGMA user_version"));
        // user_version reads 0 in a file that never set it.
        return s.Step() ? static_cast<int>(s.Int(0)) : 0;
    }

private:
    void RestoreDurability() noexcept {
        // Only a transaction that raised synchronous lowers it, so NORMAL, set at open, stays the
        // setting between transactions.
        if (m_durability == Durability::Full) sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        m_durability = Durability::Normal;
    }

    sqlite3* m_db;
    Durability m_durability = Durability::Normal;
    // std::less<> lets find take the string_view directly, without building a std::string for each
    // lookup.
    std::map<std::string, std::unique_ptr<SqliteCursor>, std::less<>> m_cursors;
};

// Acquire locks the mutex and holds it until Release, so only one caller at a time has the single
// connection. The handle is opened with NOMUTEX, which leaves all serialisation to this lock.
class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(sqlite3* db) : m_connection(db) {}

    SqliteConnection& connection() { return m_connection; }

private:
    Connection& Acquire() override {
        m_mutex.lock();
        return m_connection;
    }
    void Release(Connection&) noexcept override { m_mutex.unlock(); }

    SqliteConnection m_connection;
    std::mutex m_mutex;
};

bool IsIncrementalVacuum(Connection& connection) {
    Statement mode(connection.Prepare("PRAGMA auto_vacuum"));
    // The value 2 is INCREMENTAL auto_vacuum; 0 is none and 1 is full.
    return mode.Step() && mode.Int(0) == 2;
}

}  // namespace

std::unique_ptr<Database> OpenSqliteDatabase(const std::string& path) {
    KeepToOwner(path);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is wrapped before rc is checked, so the failure path closes it too.
    auto db = std::make_unique<SqliteDatabase>(handle);
    if (rc != SQLITE_OK) Fail(handle, "Cannot open database " + path);
    // Other host commands (kill, add-controller) write to the same file while it serves.
    sqlite3_busy_timeout(handle, 5000);
    // Pages freed by deleted rows (uploads of ended sessions, forgotten handoffs) go back
    // to the file system at each sign-on (ReturnFreePages). A file made by an earlier host
    // without this is rebuilt once, which is quick for a host's few live rows.
    if (!IsIncrementalVacuum(db->connection())) {
        db->connection().Execute("PRAGMA auto_vacuum=INCREMENTAL");
        // A new auto_vacuum mode on a file that already has tables takes effect only after VACUUM
        // rebuilds the file.
        db->connection().Execute("VACUUM");
    }
    // WAL mode is stored in the file itself, while synchronous and foreign_keys belong to the
    // connection and must be set on every open.
    db->connection().Execute("PRAGMA journal_mode=WAL");
    // NORMAL under WAL can lose the last commits on power loss but keeps the file whole; Begin
    // raises it to FULL where that loss matters.
    db->connection().Execute("PRAGMA synchronous=NORMAL");
    db->connection().Execute("PRAGMA foreign_keys=ON");
    return db;
}

}  // namespace skua::server
