#pragma once
// Sign-ons: each one holds the digest of its access token, the controller and facility it
// is bound to, when it expires and when the workstation was last heard from.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace skua::server {

struct Session {
    std::int64_t id = 0;
    std::string controller;
    std::string facility;
    bool killRequested = false;
    std::int64_t signedOnAt = 0;
};

struct NewSession {
    std::string_view tokenDigest;
    std::string_view controller;
    std::string_view facility;
    std::string_view address;
    std::int64_t nowSeconds = 0;
    std::int64_t expiresAt = 0;
};

// Starts a session; every earlier session at the same facility ends, so its token is
// refused from then on (the caller has made sure no other controller is on line there).
std::int64_t StartSession(Transaction& tx, const NewSession& session);
// The session of a token that has neither ended nor expired.
std::optional<Session> FindLiveSession(Transaction& tx, std::string_view tokenDigest, std::int64_t nowSeconds);
void TouchSession(Transaction& tx, std::int64_t id, std::int64_t nowSeconds);
void EndSession(Transaction& tx, std::int64_t id);
// The controller, other than `controller`, who holds `facility` and was heard from at
// or after `since` (a session the operator disconnected holds nothing).
std::optional<std::string> FacilityHeldByOther(Transaction& tx, std::string_view facility, std::string_view controller,
                                               std::int64_t since, std::int64_t nowSeconds);
// Facility ids of the live sessions heard from at or after `since`, sorted, at most `limit`.
// A session the operator has killed is not on line, though its KILL line still waits for it.
std::vector<std::string> FacilitiesOnLine(Transaction& tx, std::int64_t since, std::int64_t nowSeconds, int limit);
bool IsOnLine(Transaction& tx, std::string_view facility, std::int64_t since, std::int64_t nowSeconds);
// The sessions of `controller` at facilities other than `facility` that count against its
// share: neither ended, expired nor disconnected, silent or not. Oldest sign-on first.
std::vector<std::int64_t> SessionsElsewhere(Transaction& tx, std::string_view controller, std::string_view facility,
                                            std::int64_t nowSeconds);
// Marks sessions for a forced disconnect: refused from now on, told KILL at their next poll.
void RetireSessions(Transaction& tx, const std::vector<std::int64_t>& ids);
// Marks the live sessions of `facility` for a forced disconnect; the number marked.
int RequestKill(Transaction& tx, std::string_view facility, std::int64_t nowSeconds);
// Takes the session's turn to ask for the network's positions when its last one was at
// least `intervalMs` before `nowMs`; false when it is too soon. One turn for all the
// instances sharing the database.
bool TakePositionsTurn(Transaction& tx, std::int64_t id, std::int64_t nowMs, std::int64_t intervalMs);
// Bars the controllers of the live sessions of `facility` from signing on there again
// before `until`.
void BanFromFacility(Transaction& tx, std::string_view facility, std::int64_t nowSeconds, std::int64_t until);
// The end of the ban of `controller` from `facility`, when one holds at `nowSeconds`.
std::optional<std::int64_t> BannedUntil(Transaction& tx, std::string_view controller, std::string_view facility,
                                        std::int64_t nowSeconds);
// Ends every session of `controller` (a new password); the number ended.
int EndSessionsOf(Transaction& tx, std::string_view controller);
// Forgets sessions that ended or expired before `before`.
void PurgeSessions(Transaction& tx, std::int64_t before);

}  // namespace skua::server
