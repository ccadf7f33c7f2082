#pragma once
// Sign-on attempts per key (a name from an address, or an address) within a sliding
// window: the failed ones, and those still waiting for their verdict, so that guesses sent
// all at once count before any of them is checked. Kept in the database, so that several
// host instances count one set of guesses.
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/database.h"

namespace skua::server {

struct AttemptLimit {
    int maxAttempts = 0;
    std::int64_t windowMs = 0;
    // An attempt still under way after this long was given up by an instance that stopped.
    std::int64_t underWayMs = 0;
};

// Starts an attempt of `key`; its id, or nullopt (and nothing counted) when the key's
// failures within the window and its attempts under way already reach the limit. Two
// transactions counting the same key run one after the other.
std::optional<std::int64_t> BeginAttempt(Transaction& tx, std::string_view key, const AttemptLimit& limit,
                                         std::int64_t nowMs);
// The verdict of an attempt begun: a failure stays in the window, a success or an attempt
// given up without a verdict leaves no trace.
void EndAttempt(Transaction& tx, std::int64_t attempt, bool failed, std::int64_t nowMs);
// Forgets attempts and keys older than `beforeMs`.
void PurgeAttempts(Transaction& tx, std::int64_t beforeMs);

}  // namespace skua::server
