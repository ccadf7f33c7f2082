#pragma once
// Passwords and access tokens. Passwords are kept only as Argon2id hashes; tokens are
// random and kept only as digests, so a copy of the database signs nobody on.
#include <string>
#include <string_view>

namespace skua::server {

// Must run once before any other function here; false when the crypto library cannot start.
bool StartCrypto();

enum class HashCost {
    Interactive,  // for real accounts: about a tenth of a second and 64 MiB per check
    Minimal,      // only for test accounts and load runs on loopback
};

// Throws std::bad_alloc when the memory for hashing cannot be had.
std::string HashPassword(std::string_view password, HashCost cost);
bool VerifyPassword(const std::string& hash, std::string_view password);

// A fresh random access token: 48 hexadecimal digits.
std::string NewAccessToken();
// The 32-byte digest under which a token is stored and looked up.
std::string TokenDigest(std::string_view token);

}  // namespace skua::server
