/*
 * Wraps libsodium: Argon2id password hashes in its self-describing string form, random hexadecimal
 * access tokens, and unkeyed BLAKE2b token digests.
 */
#include "security/credentials.h"

#include <new>

#include <sodium.h>

namespace skua::server {

bool StartCrypto() {
    // sodium_init gives 1 when the library has already started, so repeated calls also succeed.
    return sodium_init() >= 0;
}

std::string HashPassword(std::string_view password, HashCost cost) {
    char hash[crypto_pwhash_STRBYTES];
    const bool interactive = cost == HashCost::Interactive;
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                              interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                              interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    // The hash string carries its own algorithm and cost, so hashes made at either HashCost verify
    // here.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewAccessToken() {
    unsigned char random[24];
    randombytes_buf(random, sizeof random);
    char hex[sizeof random * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, random, sizeof random);
    return hex;
}

std::string TokenDigest(std::string_view token) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    // The digest is raw bytes and may hold a zero byte, so the string is built with an explicit
    // length.
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

}  // namespace skua::server
