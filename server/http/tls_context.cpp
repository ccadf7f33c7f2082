#include "http/tls_context.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace skua::server {
namespace {

std::string LastTlsError(const std::string& what) {
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    ERR_clear_error();
    return what + ": " + text;
}

}  // namespace

Result<std::unique_ptr<TlsContext>> TlsContext::Load(const std::string& certificateFile,
                                                     const std::string& keyFile) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) return Failure{LastTlsError("TLS set-up failed")};
    std::unique_ptr<TlsContext> context(new TlsContext(ctx));
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    // TLS 1.2 only with an ephemeral key exchange, so that a recorded session (a password, a
    // token) stays closed to whoever later obtains the host's key, and with authenticated
    // encryption rather than CBC and a MAC. Every TLS 1.3 suite has both already.
    if (SSL_CTX_set_cipher_list(ctx, "ECDHE+AESGCM:ECDHE+CHACHA20") != 1) {
        return Failure{LastTlsError("TLS set-up failed")};
    }
    // A workstation that closes without close_notify still ends its data in order.
    SSL_CTX_set_options(ctx, SSL_OP_IGNORE_UNEXPECTED_EOF | SSL_OP_NO_RENEGOTIATION);
    SSL_CTX_set_mode(ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (SSL_CTX_use_certificate_chain_file(ctx, certificateFile.c_str()) != 1) {
        return Failure{LastTlsError("Cannot use certificate " + certificateFile)};
    }
    if (SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        return Failure{LastTlsError("Cannot use key " + keyFile)};
    }
    if (SSL_CTX_check_private_key(ctx) != 1) {
        return Failure{LastTlsError("Key does not match certificate")};
    }
    return context;
}

TlsContext::~TlsContext() {
    SSL_CTX_free(m_ctx);
}

}  // namespace skua::server
