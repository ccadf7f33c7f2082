#pragma once
// The host served over HTTP on a loopback port, its requests sent from any address of
// 127.0.0.0/8, so that each address stands for another client on the network.
#include <memory>

#include "host_fixture.h"
#include "http/http_server.h"

namespace skua::server::test {

// The status and body of one reply read as far as its Content-Length, as a workstation
// reads it before it closes the connection; status 0 when none came whole.
Response ReadReply(int fd);

class LoopbackHost : public HostFixture {
public:
    // `options`: how the host listens (its port is always a free one).
    explicit LoopbackHost(Engine engine = Engine::Sqlite, HostConfig config = {},
                          HashCost checkCost = HashCost::Minimal, ServerOptions options = {});
    ~LoopbackHost() override;

    using HostFixture::Get;
    // One GET on a fresh connection from `address`; status 0 and the reason as the body
    // when no reply came.
    Response Get(const std::string& script, const std::string& query, const std::string& address) override;
    int Port() const { return m_server->Port(); }
    // Where the requests go: 0 for the host itself, else the port of a balancer in front of it.
    int requestPort = 0;

private:
    std::unique_ptr<HttpServer> m_server;
};

}  // namespace skua::server::test
