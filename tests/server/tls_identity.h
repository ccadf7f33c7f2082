#pragma once
// A throw-away self-signed certificate and key for serving TLS in a test.
#include <filesystem>

namespace skua::server::test {

struct TlsIdentity {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

TlsIdentity MakeSelfSignedIdentity(const std::filesystem::path& folder);

}  // namespace skua::server::test
