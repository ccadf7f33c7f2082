#pragma once
// The host's SQLite database (WAL journal). One connection, used under one lock: every
// read and write happens inside a Transaction, which holds the lock for its lifetime.
// Storage failures (disk full, a corrupt file) throw StoreError; the request handling
// turns them into an error reply.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace skua::server {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A prepared statement, reset for reuse when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1.
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& BindBlob(int index, std::string_view bytes);
    // True while a row is available.
    bool Step();
    void Run();  // a statement without result rows
    std::int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt;
};

enum class Durability {
    Normal,  // survives a killed host (the default)
    Full,    // also survives a power cut: used for what the host has acknowledged
};

class Database;

class Transaction {
public:
    ~Transaction();  // rolls back unless committed
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Statement Prepare(std::string_view sql);
    void Commit();
    std::int64_t Changes() const;
    std::int64_t LastInsertId() const;

private:
    friend class Database;
    Transaction(Database& db, Durability durability);
    Database& m_db;
    std::unique_lock<std::mutex> m_lock;
    Durability m_durability;
    bool m_done = false;
};

class Database {
public:
    // Opens or creates the database and its tables, the file readable by its owner only;
    // throws StoreError.
    static std::unique_ptr<Database> Open(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Transaction Begin(Durability durability = Durability::Normal) { return Transaction(*this, durability); }

private:
    friend class Transaction;
    explicit Database(sqlite3* db) : m_db(db) {}
    void Execute(const char* sql);
    // The one integer a query gives (0 when it gives no row).
    std::int64_t Number(const char* sql);
    sqlite3_stmt* Cached(std::string_view sql);

    sqlite3* m_db;
    std::mutex m_mutex;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
};

}  // namespace skua::server
