#pragma once
// The host's SQL, written once in words SQLite and PostgreSQL share, in PostgreSQL's own
// forms where the two differ.
#include <string>
#include <string_view>

namespace skua::server {

struct PostgresStatement {
    std::string sql;
    int parameters = 0;  // the highest parameter number used
};

// "?N" parameters become "$N"; quoted text is left as it is.
PostgresStatement ToPostgres(std::string_view sql);
// A schema statement with PostgreSQL's column types: integer columns hold 64 bits (times
// in milliseconds do not fit 32), an "INTEGER PRIMARY KEY" numbers itself as SQLite's
// does, and byte strings are bytea.
std::string PostgresSchema(std::string_view sql);

}  // namespace skua::server
