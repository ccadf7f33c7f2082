#pragma once
// Controllers who may sign on, with the hash of their password.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/database.h"

namespace skua::server {

// Adds the controller, or gives an existing one a new password hash, which ends every
// session the old password opened (their tokens are refused from then on); the number of
// sessions ended.
int PutController(Transaction& tx, std::string_view name, std::string_view passwordHash, std::int64_t nowSeconds);
bool HasController(Transaction& tx, std::string_view name);
std::optional<std::string> PasswordHashOf(Transaction& tx, std::string_view name);

}  // namespace skua::server
