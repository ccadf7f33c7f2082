#pragma once
// A throw-away self-signed certificate and key for serving TLS in a test.
#include <filesystem>

namespace skua::server::test {

struct TlsIdentity {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// The two kinds of key a host's certificate carries: the key decides which TLS 1.2 suites
// can be agreed at all (ECDHE-ECDSA or ECDHE-RSA, and RSA key exchange only with RSA).
enum class KeyKind { Ec, Rsa };

TlsIdentity MakeSelfSignedIdentity(const std::filesystem::path& folder, KeyKind kind = KeyKind::Ec);

}  // namespace skua::server::test
