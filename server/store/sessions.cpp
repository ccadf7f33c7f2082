/*
 * Keeps one row per sign-on, found by its token digest. A session is live while ended is 0 and
 * expires_at is later than now. kill_requested marks a session that must stop, and last_seen
 * decides who counts as on line. Each function works inside the caller's transaction.
 */
#include "store/sessions.h"

namespace skua::server {

std::int64_t StartSession(Transaction& tx, const NewSession& session) {
    // Ends the facility's live session first, since the unique index on live sessions per facility
    // would refuse the insert otherwise.
    tx.Prepare("UPDATE sessions SET ended = 1 WHERE facility = ?1 AND ended = 0").Bind(1, session.facility).Run();
    Statement s = tx.Prepare(
        "INSERT INTO sessions(token_digest, controller, facility, address, signed_on_at, expires_at, last_seen)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?5) RETURNING id");
    s.BindBlob(1, session.tokenDigest)
        .Bind(2, session.controller)
        .Bind(3, session.facility)
        .Bind(4, session.address)
        .Bind(5, session.nowSeconds)
        .Bind(6, session.expiresAt);
    // INSERT ... RETURNING yields one row, so Step's result is not checked.
    s.Step();
    return s.Int(0);
}

std::optional<Session> FindLiveSession(Transaction& tx, std::string_view tokenDigest, std::int64_t nowSeconds) {
    Statement s = tx.Prepare(
        "SELECT id, controller, facility, kill_requested, signed_on_at FROM sessions"
        " WHERE token_digest = ?1 AND ended = 0 AND expires_at > ?2");
    s.BindBlob(1, tokenDigest).Bind(2, nowSeconds);
    // Ended or expired sessions give nullopt. A session with a kill request is still found, and it
    // carries the flag.
    if (!s.Step()) return std::nullopt;
    return Session{s.Int(0), s.Text(1), s.Text(2), s.Int(3) != 0, s.Int(4)};
}

void TouchSession(Transaction& tx, std::int64_t id, std::int64_t nowSeconds) {
    tx.Prepare("UPDATE sessions SET last_seen = ?2 WHERE id = ?1").Bind(1, id).Bind(2, nowSeconds).Run();
}

void EndSession(Transaction& tx, std::int64_t id) {
    tx.Prepare("UPDATE sessions SET ended = 1 WHERE id = ?1").Bind(1, id).Run();
}

std::optional<std::string> FacilityHeldByOther(Transaction& tx, std::string_view facility, std::string_view controller,
                                               std::int64_t since, std::int64_t nowSeconds) {
    Statement s = tx.Prepare(
        "SELECT controller FROM sessions WHERE facility = ?1 AND ended = 0 AND kill_requested = 0"
        " AND controller <> ?2 AND last_seen >= ?3 AND expires_at > ?4 LIMIT 1");
    s.Bind(1, facility).Bind(2, controller).Bind(3, since).Bind(4, nowSeconds);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

std::vector<std::string> FacilitiesOnLine(Transaction& tx, std::int64_t since, std::int64_t nowSeconds, int limit) {
    Statement s = tx.Prepare(
        "SELECT DISTINCT facility FROM sessions WHERE last_seen >= ?1 AND ended = 0 AND kill_requested = 0"
        " AND expires_at > ?2 ORDER BY facility LIMIT ?3");
    s.Bind(1, since).Bind(2, nowSeconds).Bind(3, static_cast<std::int64_t>(limit));
    std::vector<std::string> facilities;
    while (s.Step()) facilities.push_back(s.Text(0));
    return facilities;
}

bool IsOnLine(Transaction& tx, std::string_view facility, std::int64_t since, std::int64_t nowSeconds) {
    Statement s = tx.Prepare(
        "SELECT 1 FROM sessions WHERE facility = ?1 AND ended = 0 AND kill_requested = 0 AND last_seen >= ?2"
        " AND expires_at > ?3 LIMIT 1");
    s.Bind(1, facility).Bind(2, since).Bind(3, nowSeconds);
    return s.Step();
}

std::vector<std::int64_t> SessionsElsewhere(Transaction& tx, std::string_view controller, std::string_view facility,
                                            std::int64_t nowSeconds) {
    Statement s = tx.Prepare(
        "SELECT id FROM sessions WHERE controller = ?1 AND facility <> ?2 AND ended = 0 AND kill_requested = 0"
        " AND expires_at > ?3 ORDER BY signed_on_at, id");
    s.Bind(1, controller).Bind(2, facility).Bind(3, nowSeconds);
    std::vector<std::int64_t> ids;
    while (s.Step()) ids.push_back(s.Int(0));
    return ids;
}

void RetireSessions(Transaction& tx, const std::vector<std::int64_t>& ids) {
    // One update per id; an empty list changes nothing.
    for (const std::int64_t id : ids) tx.Prepare("UPDATE sessions SET kill_requested = 1 WHERE id = ?1").Bind(1, id).Run();
}

bool TakePositionsTurn(Transaction& tx, std::int64_t id, std::int64_t nowMs, std::int64_t intervalMs) {
    // With an interval of 5000 and now 20000, a session last asked at 15000 gets its turn (15000
    // <= 15000), and one last asked at 15001 does not. The default of 0 lets the first request
    // through.
    tx.Prepare("UPDATE sessions SET positions_asked_ms = ?2 WHERE id = ?1 AND positions_asked_ms <= ?3")
        .Bind(1, id)
        .Bind(2, nowMs)
        .Bind(3, nowMs - intervalMs)
        .Run();
    return tx.Changes() == 1;
}

int RequestKill(Transaction& tx, std::string_view facility, std::int64_t nowSeconds) {
    tx.Prepare("UPDATE sessions SET kill_requested = 1 WHERE facility = ?1 AND ended = 0 AND expires_at > ?2")
        .Bind(1, facility)
        .Bind(2, nowSeconds)
        .Run();
    // Counts every live, unexpired session at the facility, including those already marked.
    return static_cast<int>(tx.Changes());
}

void BanFromFacility(Transaction& tx, std::string_view facility, std::int64_t nowSeconds, std::int64_t until) {
    // Only sessions not yet ended give a ban, so this must run before they end. The CAST gives
    // PostgreSQL a type for ?3. An existing ban's until is replaced, even by an earlier time.
    tx.Prepare(
          "INSERT INTO bans(controller, facility, until) SELECT DISTINCT controller, facility, CAST(?3 AS BIGINT)"
          " FROM sessions"
          " WHERE facility = ?1 AND ended = 0 AND expires_at > ?2"
          " ON CONFLICT(controller, facility) DO UPDATE SET until = excluded.until")
        .Bind(1, facility)
        .Bind(2, nowSeconds)
        .Bind(3, until)
        .Run();
}

std::optional<std::int64_t> BannedUntil(Transaction& tx, std::string_view controller, std::string_view facility,
                                        std::int64_t nowSeconds) {
    Statement s = tx.Prepare("SELECT until FROM bans WHERE controller = ?1 AND facility = ?2 AND until > ?3");
    s.Bind(1, controller).Bind(2, facility).Bind(3, nowSeconds);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

int EndSessionsOf(Transaction& tx, std::string_view controller) {
    tx.Prepare("UPDATE sessions SET ended = 1 WHERE controller = ?1 AND ended = 0").Bind(1, controller).Run();
    return static_cast<int>(tx.Changes());
}

void PurgeSessions(Transaction& tx, std::int64_t before) {
    // Strictly earlier: a session expiring exactly at `before` is kept, and bans likewise.
    tx.Prepare("DELETE FROM sessions WHERE expires_at < ?1").Bind(1, before).Run();
    tx.Prepare("DELETE FROM bans WHERE until < ?1").Bind(1, before).Run();
}

}  // namespace skua::server
