#include "scratch_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace skua::server::test {
namespace {

// Runs one statement on a connection of its own; throws with the server's reason.
void RunOnce(const std::string& uri, const std::string& sql) {
    PGconn* conn = PQconnectdb(uri.c_str());
    std::string error;
    if (PQstatus(conn) != CONNECTION_OK) {
        error = PQerrorMessage(conn);
    } else {
        PGresult* result = PQexec(conn, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK) error = PQresultErrorMessage(result);
        PQclear(result);
    }
    PQfinish(conn);
    if (!error.empty()) throw std::runtime_error(sql + ": " + error);
}

}  // namespace

void ScratchDatabase::DropConnections() const {
    RunOnce(m_postgresUri, "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE application_name = '" +
                               m_schema + "'");
}

std::string TestPostgresUri() {
    const char* file = std::getenv("SKUA_TEST_POSTGRES_URI_FILE");
    if (!file) throw std::runtime_error("SKUA_TEST_POSTGRES_URI_FILE is not set: run the tests through ctest");
    std::ifstream in(file);
    std::string uri;
    if (!std::getline(in, uri) || uri.empty())
        throw std::runtime_error(std::string("No PostgreSQL server for the tests: ") + file + " is empty or missing");
    return uri;
}

ScratchDatabase::ScratchDatabase(Engine engine, const std::filesystem::path& folder, const std::string& postgresUri) {
    if (engine == Engine::Sqlite) {
        m_location = (folder / "host.db").string();
        return;
    }
    static std::atomic<int> counter{0};
    m_postgresUri = postgresUri;
    m_schema = "scratch_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    RunOnce(m_postgresUri, "SET client_min_messages = warning; DROP SCHEMA IF EXISTS " + m_schema + " CASCADE; CREATE SCHEMA " + m_schema);
    // The schema's name also names the host's connections, so that a test can find them.
    m_location = m_postgresUri + (m_postgresUri.find('?') == std::string::npos ? "?" : "&") +
                 "options=-csearch_path%3D" + m_schema + "&application_name=" + m_schema;
}

ScratchDatabase::~ScratchDatabase() {
    if (m_schema.empty()) return;
    try {
        RunOnce(m_postgresUri, "SET client_min_messages = warning; DROP SCHEMA " + m_schema + " CASCADE");
    } catch (const std::runtime_error&) {
        // The server has gone already (the load run's end, or the test command's).
    }
}

}  // namespace skua::server::test
