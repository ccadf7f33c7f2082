#pragma once
// The tables of the host's database, created when missing.
#include <functional>

namespace skua::server {

void CreateSchema(const std::function<void(const char* sql)>& execute);

}  // namespace skua::server
