#pragma once
// The service host's request handling, free of sockets: a request in, a reply out. Safe
// to call from many connection threads at once.
#include <optional>
#include <string_view>

#include "service/host_context.h"

namespace skua::server {

class Host {
public:
    // `fixes` may be null (positions are then given as coordinates only).
    Host(Database& db, const HostClock& clock, const HostConfig& config, PilotSource pilots, const FixFinder* fixes,
         LogSink log);

    // To be called once before serving: offers that a previous run of this instance could
    // not settle go back to the queue, so that no acknowledged handoff is lost. Offers of
    // the other instances sharing the database are left to them.
    void RecoverAfterRestart();

    Response Handle(const Request& request);
    // For a request head grown large, before the rest is read: only a poll carries a large
    // upload, and only one whose access token is live may send it. A refusal, or nothing.
    std::optional<Response> CheckLargeHead(std::string_view headStart);

private:
    Response Dispatch(const Request& request);
    HostContext m_ctx;
};

}  // namespace skua::server
