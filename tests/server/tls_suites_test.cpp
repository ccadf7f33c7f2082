// Which TLS suites the host agrees to: a real handshake on loopback from a client that
// offers one suite only. On TLS 1.2 only ECDHE key exchange (forward secrecy) with
// authenticated encryption; TLS 1.3 as the library has it.
#include <unistd.h>

#include <openssl/ssl.h>

#include <gtest/gtest.h>

#include "host_fixture.h"
#include "http/http_server.h"
#include "http/tls_context.h"
#include "loopback_client.h"
#include "support/temp_folder.h"
#include "tls_identity.h"

namespace skua::server::test {
namespace {

// Whether a handshake offering only `suite` at `version` succeeds.
bool Handshakes(int port, int version, const char* suite) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(ctx, version);
    SSL_CTX_set_max_proto_version(ctx, version);
    SSL_CTX_set_security_level(ctx, 0);  // the client offers whatever the row names
    const bool offered = version == TLS1_3_VERSION ? SSL_CTX_set_ciphersuites(ctx, suite) == 1
                                                   : SSL_CTX_set_cipher_list(ctx, suite) == 1;
    const int fd = ConnectFrom("127.0.0.1", port);
    SSL* ssl = SSL_new(ctx);
    SSL_set_fd(ssl, fd);
    const bool agreed = offered && fd >= 0 && SSL_connect(ssl) == 1;
    SSL_free(ssl);
    SSL_CTX_free(ctx);
    ::close(fd);
    return agreed;
}

TEST(TlsSuites, OnlyForwardSecretAuthenticatedEncryption) {
    struct Case {
        const char* suite;
        KeyKind key;
        int version;
        bool agreed;
    };
    const Case cases[] = {
        {"ECDHE-RSA-AES128-GCM-SHA256", KeyKind::Rsa, TLS1_2_VERSION, true},
        {"ECDHE-RSA-AES256-GCM-SHA384", KeyKind::Rsa, TLS1_2_VERSION, true},
        {"ECDHE-RSA-CHACHA20-POLY1305", KeyKind::Rsa, TLS1_2_VERSION, true},
        {"ECDHE-ECDSA-AES128-GCM-SHA256", KeyKind::Ec, TLS1_2_VERSION, true},
        {"ECDHE-ECDSA-CHACHA20-POLY1305", KeyKind::Ec, TLS1_2_VERSION, true},
        {"TLS_AES_128_GCM_SHA256", KeyKind::Rsa, TLS1_3_VERSION, true},
        {"TLS_AES_256_GCM_SHA384", KeyKind::Ec, TLS1_3_VERSION, true},
        {"TLS_CHACHA20_POLY1305_SHA256", KeyKind::Rsa, TLS1_3_VERSION, true},
        // RSA key exchange: a recorded session opens to whoever later gets the key.
        {"AES128-GCM-SHA256", KeyKind::Rsa, TLS1_2_VERSION, false},
        {"AES256-GCM-SHA384", KeyKind::Rsa, TLS1_2_VERSION, false},
        {"AES128-SHA", KeyKind::Rsa, TLS1_2_VERSION, false},
        // Forward secret, but CBC with a separate MAC.
        {"ECDHE-RSA-AES128-SHA", KeyKind::Rsa, TLS1_2_VERSION, false},
        {"ECDHE-RSA-AES256-SHA384", KeyKind::Rsa, TLS1_2_VERSION, false},
        {"ECDHE-ECDSA-AES128-SHA", KeyKind::Ec, TLS1_2_VERSION, false},
    };
    skua::test::TempFolder folder;
    HostFixture host;
    for (const KeyKind key : {KeyKind::Rsa, KeyKind::Ec}) {
        const TlsIdentity identity = MakeSelfSignedIdentity(folder.path(), key);
        Result<std::unique_ptr<TlsContext>> loaded = TlsContext::Load(identity.certificate, identity.key);
        ASSERT_TRUE(loaded) << loaded.reason();
        const std::unique_ptr<TlsContext> tls = std::move(loaded).value();
        ServerOptions options;
        options.port = 0;
        HttpServer server(options, [&host](const Request& r) { return host.host->Handle(r); }, tls.get());
        const Status started = server.Start();
        ASSERT_TRUE(started) << started.reason();
        for (const Case& c : cases) {
            if (c.key != key) continue;
            EXPECT_EQ(Handshakes(server.Port(), c.version, c.suite), c.agreed) << c.suite;
        }
        server.Stop();
    }
}

}  // namespace
}  // namespace skua::server::test
