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
#include "security/name_gates.h"
#include "security/under_way_cap.h"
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
    FairGate passwordChecks{GateLimits{.slots = 2}};
    // A name's checks, from all addresses together, at the name's pace and in turn by
    // address; a few wait for a name, the rest are refused at once.
    NameGates nameChecks;
    UnderWayCap signOnsUnderWay;
    std::string standInHash;
};

// A successful reply body.
Response Reply(std::string body);
// "ERROR||<reason>||" in a successful HTTP exchange, which is what the workstation reads.
Response Refuse(std::string_view reason);

// A key of a request and the rule its value must meet.
struct ParamRule {
    std::string_view key;
    const FieldRule& rule;
};

// The values of the keys in the given order (a missing key reads as ""), each checked against
// its rule; else the reason the first one that breaks its rule gives.
template <std::size_t N>
Result<std::array<std::string_view, N>> ReadParams(const QueryParams& params, const ParamRule (&rules)[N]) {
    std::array<std::string_view, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = params.Find(rules[i].key).value_or(std::string_view());
        if (const Status valid = CheckField(rules[i].key, values[i], rules[i].rule); !valid)
            return Failure{valid.reason()};
    }
    return values;
}

inline constexpr std::string_view kNotSignedOn = "Not signed on, or the sign-on has expired: sign on again";

// What a request may do with a session the operator has disconnected: only the poll that
// tells the workstation so.
enum class KilledSession { Refuse, Accept };

// The live session of `token`, checked against the request rate limit, against `facility`
// when that is given, and refused when disconnected unless `killed` accepts it; else the
// reason for refusing the request.
Result<Session> CheckAccess(HostContext& ctx, Transaction& tx, std::string_view token, std::string_view facility = {},
                            KilledSession killed = KilledSession::Refuse);

}  // namespace skua::server
