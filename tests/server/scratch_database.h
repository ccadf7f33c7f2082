#pragma once
// A fresh database for one test or load run, on either engine: a SQLite file in a folder,
// or a schema of its own in a PostgreSQL database (the throwaway server the test command
// starts), dropped again at the end.
#include <filesystem>
#include <string>

namespace skua::server::test {

enum class Engine { Sqlite, Postgres };

// The URI of the test command's PostgreSQL server, read from the file named by
// SKUA_TEST_POSTGRES_URI_FILE; throws when there is none.
std::string TestPostgresUri();

class ScratchDatabase {
public:
    // `postgresUri` is used only for Engine::Postgres.
    ScratchDatabase(Engine engine, const std::filesystem::path& folder, const std::string& postgresUri);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    // What `skua-server --database` takes.
    const std::string& Location() const { return m_location; }
    // PostgreSQL only: the server ends every connection the host has to this database, as
    // a restart of the server does.
    void DropConnections() const;

private:
    std::string m_postgresUri;
    std::string m_schema;
    std::string m_location;
};

}  // namespace skua::server::test
