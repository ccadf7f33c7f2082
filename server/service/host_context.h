#pragma once
// Everything the request handlers share: storage, time, limits and the feed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "feed/fix_finder.h"
#include "protocol/field_rules.h"
#include "feed/pilot_index.h"
#include "http/exchange.h"
#include "http/query.h"
#include "log_sink.h"
#include "security/fair_gate.h"
#include "security/rate_limits.h"
#include "service/host_clock.h"
#include "service/host_config.h"
#include "store/database.h"
#include "store/sessions.h"

namespace skua::server {

using PilotSource = std::function<std::shared_ptr<const PilotIndex>()>;

struct HostContext {
    HostContext(Database& db, const HostClock& clock, const HostConfig& config, PilotSource pilots,
                const FixFinder* fixes, LogSink log);

    Database& db;
    const HostClock& clock;
    HostConfig config;
    PilotSource pilots;
    const FixFinder* fixes;
    LogSink log;
    RequestRateLimiter requestRate;
    RequestRateLimiter handoffRate;  // per account
    // Each password check takes 64 MiB: two at a time at most, served in turn by address.
    FairGate passwordChecks{2};
    std::string standInHash;
};

// A successful reply body.
Response Reply(std::string body);
// "ERROR||<reason>||" in a successful HTTP exchange, which is what the workstation reads.
Response Refuse(std::string_view reason);

// The value of a required or optional key, checked against its rule; on failure
// `reason` is set.
std::string_view Param(const QueryParams& params, std::string_view key, const FieldRule& rule, std::string& reason);

// What a request may do with a session the operator has disconnected: only the poll that
// tells the workstation so.
enum class KilledSession { Refuse, Accept };

// Finds the live session of `token`, checks it against the request rate limit, against
// `facility` when that is given, and refuses a disconnected one unless `killed` accepts it;
// "" or the reason for refusing the request.
std::string CheckAccess(HostContext& ctx, Transaction& tx, std::string_view token, Session& session,
                        std::string_view facility = {}, KilledSession killed = KilledSession::Refuse);

}  // namespace skua::server
