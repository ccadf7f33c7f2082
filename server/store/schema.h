#pragma once
// The tables of the host's database: created when missing, and upgraded when they were
// made by an older host.
#include <cstdint>
#include <functional>

namespace skua::server {

// `execute` runs a statement; `number` gives the one integer a query returns.
void CreateSchema(const std::function<void(const char* sql)>& execute,
                  const std::function<std::int64_t(const char* sql)>& number);

}  // namespace skua::server
