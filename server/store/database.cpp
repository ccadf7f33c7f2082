#include "store/database.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/schema.h"

namespace skua::server {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw StoreError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// The database holds the controllers' password hashes. SQLite gives the files it keeps
// beside the database (rollback journal, WAL and its index) the database's own mode, so a
// database made for the owner only keeps them so too; files left by an earlier host, as a
// killed one leaves its WAL, are tightened along with it.
void KeepToOwner(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError("Cannot open database " + path + ": " + std::strerror(errno));
    ::close(fd);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        if (::chmod(file.c_str(), 0600) != 0 && errno != ENOENT)
            throw StoreError("Cannot make " + file + " readable by its owner only: " + std::strerror(errno));
    }
}

}  // namespace

Statement::~Statement() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(m_db, "Cannot bind a value");
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) Fail(m_db, "Cannot bind a value");
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    if (sqlite3_bind_blob(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(m_db, "Cannot bind a value");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(m_db, "Storage failure");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

Transaction::Transaction(Database& db, Durability durability) : m_db(db), m_lock(db.m_mutex), m_durability(durability) {
    if (durability == Durability::Full) m_db.Execute("PRAGMA synchronous=FULL");
    m_db.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!m_done) sqlite3_exec(m_db.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (m_durability == Durability::Full)
        sqlite3_exec(m_db.m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

Statement Transaction::Prepare(std::string_view sql) {
    return Statement(m_db.m_db, m_db.Cached(sql));
}

void Transaction::Commit() {
    m_db.Execute("COMMIT");
    m_done = true;
}

std::int64_t Transaction::Changes() const {
    return sqlite3_changes64(m_db.m_db);
}

std::int64_t Transaction::LastInsertId() const {
    return sqlite3_last_insert_rowid(m_db.m_db);
}

std::unique_ptr<Database> Database::Open(const std::string& path) {
    KeepToOwner(path);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<Database> db(new Database(handle));
    if (rc != SQLITE_OK) Fail(handle, "Cannot open database " + path);
    // Other host commands (kill, add-controller) write to the same file while it serves.
    sqlite3_busy_timeout(handle, 5000);
    db->Execute("PRAGMA journal_mode=WAL");
    db->Execute("PRAGMA synchronous=NORMAL");
    db->Execute("PRAGMA foreign_keys=ON");
    CreateSchema([&db](const char* sql) { db->Execute(sql); }, [&db](const char* sql) { return db->Number(sql); });
    return db;
}

Database::~Database() {
    for (auto& [sql, stmt] : m_statements) sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

void Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError(std::string("Storage failure: ") + text);
    }
}

std::int64_t Database::Number(const char* sql) {
    Statement s(m_db, Cached(sql));
    return s.Step() ? s.Int(0) : 0;
}

sqlite3_stmt* Database::Cached(std::string_view sql) {
    if (auto it = m_statements.find(sql); it != m_statements.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK)
        Fail(m_db, "Cannot prepare a statement");
    m_statements.emplace(std::string(sql), stmt);
    return stmt;
}

}  // namespace skua::server
