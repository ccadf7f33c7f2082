/*
 * Counts sign-on attempts per key in two tables. BeginAttempt first upserts the key's row in
 * sign_on_keys, so that instances counting the same key wait for each other. It then counts the
 * key's recent failures and unfinished attempts, and adds a new unfinished attempt unless the
 * limit is reached. EndAttempt either marks the attempt failed with its end time or deletes it.
 * PurgeAttempts drops old attempts and keys.
 */
#include "store/sign_on_attempts.h"

namespace skua::server {

std::optional<std::int64_t> BeginAttempt(Transaction& tx, std::string_view key, const AttemptLimit& limit,
                                         std::int64_t nowMs) {
    // Writing the key's own row holds it until this transaction ends: a second instance
    // counting the same key waits for this count and its new attempt.
    tx.Prepare(
          "INSERT INTO sign_on_keys(attempt_key, last_ms) VALUES(?1, ?2)"
          " ON CONFLICT(attempt_key) DO UPDATE SET last_ms = excluded.last_ms")
        .Bind(1, key)
        .Bind(2, nowMs)
        .Run();
    {
        // A failure counts while its time lies within windowMs of now. A row with failed = 0 is
        // still waiting for its verdict, since a success is deleted; it counts only for underWayMs
        // after it began. With windowMs 60000 and nowMs 100000, failures after 40000 count.
        Statement s = tx.Prepare(
            "SELECT count(*) FROM sign_on_attempts WHERE attempt_key = ?1"
            " AND ((failed = 1 AND at_ms > ?2) OR (failed = 0 AND at_ms > ?3))");
        s.Bind(1, key).Bind(2, nowMs - limit.windowMs).Bind(3, nowMs - limit.underWayMs);
        // The function returns before the insert, so a refused attempt adds nothing. With
        // maxAttempts 3, two failures and one attempt under way give a count of 3, and the next
        // attempt is refused.
        if (s.Step() && s.Int(0) >= limit.maxAttempts) return std::nullopt;
    }
    Statement s = tx.Prepare("INSERT INTO sign_on_attempts(attempt_key, at_ms) VALUES(?1, ?2) RETURNING id");
    s.Bind(1, key).Bind(2, nowMs);
    s.Step();
    return s.Int(0);
}

void EndAttempt(Transaction& tx, std::int64_t attempt, bool failed, std::int64_t nowMs) {
    // A failure is stamped with the time of its verdict, so its window runs from when it was
    // checked, not from when it began.
    if (failed)
        tx.Prepare("UPDATE sign_on_attempts SET failed = 1, at_ms = ?2 WHERE id = ?1").Bind(1, attempt).Bind(2, nowMs).Run();
    else
        tx.Prepare("DELETE FROM sign_on_attempts WHERE id = ?1").Bind(1, attempt).Run();
}

void PurgeAttempts(Transaction& tx, std::int64_t beforeMs) {
    tx.Prepare("DELETE FROM sign_on_attempts WHERE at_ms < ?1").Bind(1, beforeMs).Run();
    // A key's last_ms is the start of its latest attempt, so a key is forgotten only once none of
    // its attempts began after beforeMs.
    tx.Prepare("DELETE FROM sign_on_keys WHERE last_ms < ?1").Bind(1, beforeMs).Run();
}

}  // namespace skua::server
