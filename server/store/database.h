#pragma once
// The host's database: one storage interface over two engines. A path names an embedded
// SQLite file (the default: one command, no server to run); a "postgresql://" URI names a
// PostgreSQL database that several host instances share. Every read and write happens
// inside a Transaction, which holds one connection of the engine for its lifetime.
// Storage failures (disk full, a corrupt file) throw StoreError; a database that cannot be
// reached for the moment throws StoreUnavailable, which the request handling answers with
// HTTP 503 so that the workstation tries again.
//
// SQL is written once, in the words both engines understand, with numbered parameters
// ("?1"); the PostgreSQL engine turns them into its own.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "wire/result.h"

namespace skua::server {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The database is out of reach (connection lost, server restarting, transaction chosen as a
// deadlock victim): the same request may succeed a moment later.
class StoreUnavailable : public StoreError {
public:
    using StoreError::StoreError;
};

// An engine's prepared statement on one connection, reused for every run of its SQL.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void BindText(int index, std::string_view text) = 0;
    virtual void BindInt(int index, std::int64_t value) = 0;
    virtual void BindBytes(int index, std::string_view bytes) = 0;
    virtual bool Step() = 0;
    virtual std::int64_t Int(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    // Forgets the parameters and the rows of the last run.
    virtual void Reset() = 0;
};

// A prepared statement, reset for reuse when it goes out of scope.
class Statement {
public:
    explicit Statement(Cursor& cursor) : m_cursor(cursor) {}
    ~Statement() { m_cursor.Reset(); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1.
    Statement& Bind(int index, std::string_view text) {
        m_cursor.BindText(index, text);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        m_cursor.BindInt(index, value);
        return *this;
    }
    Statement& BindBlob(int index, std::string_view bytes) {
        m_cursor.BindBytes(index, bytes);
        return *this;
    }
    // True while a row is available.
    bool Step() { return m_cursor.Step(); }
    void Run() {
        while (Step()) {
        }
    }
    std::int64_t Int(int column) const { return m_cursor.Int(column); }
    std::string Text(int column) const { return m_cursor.Text(column); }

private:
    Cursor& m_cursor;
};

enum class Durability {
    Normal,  // survives a killed host (the default)
    Full,    // also survives a power cut: used for what the host has acknowledged
};

// One connection of an engine, used by one transaction at a time.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Begin(Durability durability) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;
    virtual Cursor& Prepare(std::string_view sql) = 0;
    // A statement without parameters or rows, not kept prepared (schema changes).
    virtual void Execute(std::string_view sql) = 0;
    // Rows changed by the last statement.
    virtual std::int64_t Changes() const = 0;
    virtual bool HasTable(std::string_view name) = 0;
    // Makes another host starting on the same database wait until this transaction ends.
    virtual void LockSchema() = 0;
    // What follows a query's row selection so that rows another transaction has locked
    // are passed over rather than waited for ("" where one writer runs at a time).
    virtual std::string_view SkipLockedRows() const = 0;
    // The schema mark that hosts before the version table kept in the SQLite file's own
    // header; 0 for an engine that never had one.
    virtual int LegacySchemaMark() { return 0; }
    // Gives the pages that deleted rows left free back to the file system, where the
    // engine does not do so by itself.
    virtual void ReturnFreePages() {}
};

class Database;

class Transaction {
public:
    ~Transaction();  // rolls back unless committed
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Statement Prepare(std::string_view sql) { return Statement(m_connection.Prepare(sql)); }
    void Execute(std::string_view sql) { m_connection.Execute(sql); }
    void Commit();
    std::int64_t Changes() const { return m_connection.Changes(); }
    bool HasTable(std::string_view name) { return m_connection.HasTable(name); }
    void LockSchema() { m_connection.LockSchema(); }
    std::string_view SkipLockedRows() const { return m_connection.SkipLockedRows(); }
    int LegacySchemaMark() { return m_connection.LegacySchemaMark(); }
    void ReturnFreePages() { m_connection.ReturnFreePages(); }

private:
    friend class Database;
    Transaction(Database& db, Durability durability);
    Database& m_db;
    Connection& m_connection;
    bool m_done = false;
};

class Database {
public:
    // Opens the SQLite file at `location` (readable by its owner only), or the PostgreSQL
    // database of a "postgresql://" URI, creating or upgrading its tables; throws StoreError
    // (a URI holding a password is refused: the password comes from PGPASSWORD or a
    // .pgpass file).
    static std::unique_ptr<Database> Open(const std::string& location);
    virtual ~Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Transaction Begin(Durability durability = Durability::Normal) { return Transaction(*this, durability); }

protected:
    Database() = default;

private:
    friend class Transaction;
    // A connection for one transaction, given back by Release.
    virtual Connection& Acquire() = 0;
    virtual void Release(Connection& connection) noexcept = 0;
};

// True when `location` names a PostgreSQL database rather than a SQLite file.
bool IsPostgresLocation(std::string_view location);

// Whether a host may serve the database at `location`. A SQLite file that is missing or
// empty would be set up afresh with no account in it, so that a wrong path or a lost file
// would show only as every sign-on refused: only add-controller, or serving with `create`,
// makes one. (A PostgreSQL database is made by its operator and set up by the host.)
Status CheckDatabasePresent(const std::string& location, bool create);

}  // namespace skua::server
