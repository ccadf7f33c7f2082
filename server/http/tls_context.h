#pragma once
// The host's TLS identity: a certificate chain and its private key, in PEM files.
#include <memory>
#include <string>

#include "wire/result.h"

struct ssl_ctx_st;

namespace skua::server {

class TlsContext {
public:
    // The reason when a file cannot be read or the key does not match.
    static Result<std::unique_ptr<TlsContext>> Load(const std::string& certificateFile, const std::string& keyFile);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    ssl_ctx_st* Handle() const { return m_ctx; }

private:
    explicit TlsContext(ssl_ctx_st* ctx) : m_ctx(ctx) {}
    ssl_ctx_st* m_ctx;
};

}  // namespace skua::server
