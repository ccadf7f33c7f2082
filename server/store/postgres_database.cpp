/*
 * Puts the host's Database behind libpq. Each instance keeps a pool of at most eight connections,
 * and each connection caches its prepared statements under the host's own SQL text. A cursor binds
 * values, runs its prepared statement on the first Step and then walks the rows until Reset.
 * Failures split into StoreUnavailable, where the same request may succeed a moment later, and
 * StoreError. Acquire lends a free connection or opens a new one, and Release returns it. Begin
 * makes a dropped connection again before the transaction starts. OpenPostgresDatabase refuses a
 * URI that holds a password and runs one empty transaction.
 */
#include "store/postgres_database.h"

#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "store/postgres_sql.h"

namespace skua::server {
namespace {

// Connections one instance keeps at most; requests beyond wait their turn. A PostgreSQL
// server allows 100 by default, room for several instances and the operator's tools.
constexpr std::size_t kMaxConnections = 8;
// How long Acquire waits for a free connection, or for room to open one, before it throws
// StoreUnavailable.
constexpr auto kConnectionWait = std::chrono::seconds(10);
// Given to libpq as connect_timeout, which takes text. A connect_timeout named in the URI
// overrides it.
constexpr const char* kConnectSeconds = "5";
// Any number of the host's own, the same in every instance.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7316)";

// Failures after which the same request may succeed a moment later: the connection
// (class 08), a deadlock or serialization victim (40), too many connections (53), a
// server shutting down or starting (57).
bool IsPassing(const PGresult* result) {
    // A failure with no result, or with no SQLSTATE, such as a connection that broke before any
    // reply, counts as passing.
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    if (!state) return true;
    const std::string_view code(state);
    return code.starts_with("08") || code.starts_with("40") || code.starts_with("53") || code.starts_with("57");
}

// PgCursor::Step calls PgConnection::Check, so Step is defined after PgConnection.
class PgConnection;

// Runs one prepared statement of one connection. Bound values stay across Reset until they are
// bound again, and the result lives from the first Step until Reset or destruction.
class PgCursor : public Cursor {
public:
    // `parameters` is the highest ?N number, so there is one value slot per number, each in text
    // format (0) until bound.
    PgCursor(PgConnection& connection, std::string name, int parameters)
        : m_connection(connection), m_name(std::move(name)), m_values(static_cast<std::size_t>(parameters)),
          m_formats(static_cast<std::size_t>(parameters), 0) {}
    ~PgCursor() override { PQclear(m_result); }

    void BindText(int index, std::string_view text) override { Set(index, text, 0); }
    // Integers go as decimal text, and the server converts them to the parameter's type.
    void BindInt(int index, std::int64_t value) override { Set(index, std::to_string(value), 0); }
    // Format 1 sends the bytes as they are, which is what bytea parameters need.
    void BindBytes(int index, std::string_view bytes) override { Set(index, bytes, 1); }
    bool Step() override;
    // libpq gives an empty string for NULL, so a NULL column reads as 0.
    std::int64_t Int(int column) const override {
        return std::strtoll(PQgetvalue(m_result, m_row, column), nullptr, 10);
    }
    std::string Text(int column) const override {
        return std::string(PQgetvalue(m_result, m_row, column),
                           static_cast<std::size_t>(PQgetlength(m_result, m_row, column)));
    }
    // The next Step executes the statement again with the values bound at that time.
    void Reset() override {
        PQclear(m_result);
        m_result = nullptr;
        m_row = -1;
    }

private:
    // `index` is 1-based like ?N. at() throws std::out_of_range for a number the statement does
    // not have, index 0 included, before m_formats is touched.
    void Set(int index, std::string_view value, int format) {
        m_values.at(static_cast<std::size_t>(index - 1)).assign(value);
        m_formats[static_cast<std::size_t>(index - 1)] = format;
    }

    PgConnection& m_connection;
    std::string m_name;
    std::vector<std::string> m_values;
    std::vector<int> m_formats;
    PGresult* m_result = nullptr;
    int m_row = -1;
};

// One libpq connection and the statements prepared on it.
class PgConnection : public Connection {
public:
    explicit PgConnection(const std::string& uri) {
        // The URI comes last, so that what it says wins.
        const char* keywords[] = {"connect_timeout", "application_name", "dbname", nullptr};
        const char* values[] = {kConnectSeconds, "skua-server", uri.c_str(), nullptr};
        // The final 1 makes libpq expand the dbname entry as a full connection string.
        m_conn = PQconnectdbParams(keywords, values, 1);
        // A failed PGconn is still allocated. Its message is copied before PQfinish frees it.
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const std::string message = Message();
            PQfinish(m_conn);
            throw StoreUnavailable("Cannot reach the PostgreSQL database: " + message);
        }
    }
    // The cursors refer to this connection, so they go before the connection closes.
    ~PgConnection() override {
        m_cursors.clear();
        PQfinish(m_conn);
    }

    // A broken connection is reset only here, so one transaction never runs across two
    // connections.
    void Begin(Durability durability) override {
        if (PQstatus(m_conn) != CONNECTION_OK) Reconnect();
        Run("BEGIN");
        // A killed host loses nothing either way: the database server holds what it was
        // given. Only what the host acknowledges waits for the server's disk.
        if (durability == Durability::Normal) Run("SET LOCAL synchronous_commit = off");
    }
    void Commit() override { Run("COMMIT"); }
    // With the connection gone, the server has already dropped the open transaction. Errors from
    // ROLLBACK are ignored so that this cannot throw.
    void Rollback() noexcept override {
        if (PQstatus(m_conn) == CONNECTION_OK) PQclear(PQexec(m_conn, "ROLLBACK"));
    }
    // The std::less<> comparator lets the string_view find the cached statement without a copy.
    // Names s0, s1, ... grow by one per cached statement and start again from s0 after Reconnect
    // empties the cache, matching the new server session. A failed PQprepare caches nothing.
    Cursor& Prepare(std::string_view sql) override {
        if (auto it = m_cursors.find(sql); it != m_cursors.end()) return *it->second;
        const PostgresStatement statement = ToPostgres(sql);
        const std::string name = "s" + std::to_string(m_cursors.size());
        PQclear(Check(PQprepare(m_conn, name.c_str(), statement.sql.c_str(), statement.parameters, nullptr),
                      "Cannot prepare a statement"));
        return *m_cursors.emplace(std::string(sql), std::make_unique<PgCursor>(*this, name, statement.parameters))
                    .first->second;
    }
    // Schema text goes through PostgresSchema's type mapping and runs unprepared.
    void Execute(std::string_view sql) override { Run(PostgresSchema(sql)); }
    // The row count of the last statement that passed Check on this connection.
    std::int64_t Changes() const override { return m_changes; }
    bool HasTable(std::string_view name) override {
        Statement s(Prepare("SELECT count(*) FROM pg_tables WHERE schemaname = current_schema() AND tablename = ?1"));
        s.Bind(1, name);
        return s.Step() && s.Int(0) > 0;
    }
    // A transaction-scoped advisory lock, released at commit or rollback, so concurrent instances
    // migrate the schema one at a time.
    void LockSchema() override { Run(kSchemaLock); }
    // Callers append this to row selections, so a row another transaction holds is passed over
    // rather than waited for.
    std::string_view SkipLockedRows() const override { return " FOR UPDATE SKIP LOCKED"; }

    PGconn* handle() { return m_conn; }
    // Takes the result of a statement: throws for a failure, else keeps the rows changed.
    PGresult* Check(PGresult* result, const char* what) {
        // A null result counts as a fatal failure.
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            // PQcmdTuples gives "" for commands without a row count such as BEGIN, which parses to
            // 0.
            m_changes = std::strtoll(PQcmdTuples(result), nullptr, 10);
            return result;
        }
        const std::string message = result ? PQresultErrorMessage(result) : Message();
        // Once the connection is lost, any failure counts as passing.
        const bool passing = PQstatus(m_conn) != CONNECTION_OK || IsPassing(result);
        PQclear(result);
        if (passing) throw StoreUnavailable(std::string("Database out of reach: ") + message);
        throw StoreError(std::string(what) + ": " + message);
    }

private:
    void Run(const std::string& sql) { PQclear(Check(PQexec(m_conn, sql.c_str()), "Storage failure")); }
    // PQreset closes the connection and opens it again with the same parameters.
    void Reconnect() {
        // The statements prepared on the lost connection are gone with it.
        m_cursors.clear();
        PQreset(m_conn);
        if (PQstatus(m_conn) != CONNECTION_OK) throw StoreUnavailable("Cannot reach the PostgreSQL database: " + Message());
    }
    std::string Message() const {
        std::string message = PQerrorMessage(m_conn);
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        return message;
    }

    PGconn* m_conn = nullptr;
    std::int64_t m_changes = 0;
    std::map<std::string, std::unique_ptr<PgCursor>, std::less<>> m_cursors;
};

// Only the first call executes, binding the current values. Later calls move to the next row, so
// two rows give true, true, false. std::string data is null-terminated, which the text parameters
// need.
bool PgCursor::Step() {
    if (!m_result) {
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (const std::string& value : m_values) {
            values.push_back(value.data());
            lengths.push_back(static_cast<int>(value.size()));
        }
        m_result = m_connection.Check(PQexecPrepared(m_connection.handle(), m_name.c_str(),
                                                     static_cast<int>(values.size()), values.data(), lengths.data(),
                                                     m_formats.data(), 0),
                                      "Storage failure");
    }
    // m_row starts at -1, so the first call lands on row 0.
    return ++m_row < PQntuples(m_result);
}

class PostgresDatabase : public Database {
public:
    explicit PostgresDatabase(std::string uri) : m_uri(std::move(uri)) {}

private:
    // A new connection is opened while the mutex is held, so other callers wait until it connects
    // or throws. A throwing constructor adds nothing to the pool. Free connections are reused
    // last-returned first.
    Connection& Acquire() override {
        std::unique_lock lock(m_mutex);
        if (!m_ready.wait_for(lock, kConnectionWait,
                              [this] { return !m_free.empty() || m_connections.size() < kMaxConnections; }))
            throw StoreUnavailable("Every database connection is busy");
        if (!m_free.empty()) {
            Connection* connection = m_free.back();
            m_free.pop_back();
            return *connection;
        }
        m_connections.push_back(std::make_unique<PgConnection>(m_uri));
        return *m_connections.back();
    }
    void Release(Connection& connection) noexcept override {
        {
            std::lock_guard lock(m_mutex);
            m_free.push_back(&connection);
        }
        // Notified after unlocking, so the woken waiter can take the mutex at once.
        m_ready.notify_one();
    }

    std::string m_uri;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    // Owns every connection opened; m_free only points into it. A connection is closed only when
    // the database is destroyed.
    std::vector<std::unique_ptr<PgConnection>> m_connections;
    std::vector<Connection*> m_free;
};

// True when the URI's options name a password.
bool HoldsPassword(const PQconninfoOption* options) {
    // libpq ends the options array with an entry whose keyword is null.
    for (const PQconninfoOption* option = options; option->keyword; ++option)
        if (std::string_view(option->keyword) == "password" && option->val && *option->val) return true;
    return false;
}

}  // namespace

std::unique_ptr<Database> OpenPostgresDatabase(const std::string& uri) {
    // libpq's account of a URI it cannot read may quote it, password and all: not passed on.
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
    // The error text is freed unread.
    PQfreemem(error);
    if (!options) throw StoreError("Database URI not understood: postgresql://user@host:port/dbname");
    const bool password = HoldsPassword(options);
    PQconninfoFree(options);
    if (password)
        throw StoreError(
            "A database URI must not hold a password, since every user can read a command line: give it in "
            "PGPASSWORD or a .pgpass file");
    auto db = std::make_unique<PostgresDatabase>(uri);
    // Reaches the server at once, so that a wrong URI is told before serving.
    db->Begin().Commit();
    return db;
}

}  // namespace skua::server
