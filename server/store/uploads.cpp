/*
 * Keeps at most one upload row per session. ReplaceUpload upserts on session_id, and
 * RemoveEndedUploads deletes rows whose session is no longer live. HoldingsOnLine joins uploads
 * with their sessions to list each facility's callsigns.
 */
#include "store/uploads.h"

namespace skua::server {

void ReplaceUpload(Transaction& tx, const Upload& upload, std::int64_t nowSeconds) {
    // The conflict on session_id makes a later upload of the same session overwrite the earlier
    // one, received_at included, rather than add a row.
    tx.Prepare(
          "INSERT INTO uploads(session_id, received_at, flight_count, flights, callsigns) VALUES(?1, ?2, ?3, ?4, ?5)"
          " ON CONFLICT(session_id) DO UPDATE SET received_at = excluded.received_at,"
          " flight_count = excluded.flight_count, flights = excluded.flights, callsigns = excluded.callsigns")
        .Bind(1, upload.sessionId)
        .Bind(2, nowSeconds)
        .Bind(3, static_cast<std::int64_t>(upload.flightCount))
        .Bind(4, upload.flights)
        .Bind(5, upload.callsigns)
        .Run();
}

void RemoveEndedUploads(Transaction& tx, std::int64_t nowSeconds) {
    // An upload stays only when its session is neither ended nor marked for kill and expires after
    // nowSeconds. A session whose expires_at equals nowSeconds counts as expired, so its upload
    // goes.
    tx.Prepare(
          "DELETE FROM uploads WHERE session_id NOT IN"
          " (SELECT id FROM sessions WHERE ended = 0 AND kill_requested = 0 AND expires_at > ?1)")
        .Bind(1, nowSeconds)
        .Run();
}

std::vector<FacilityHoldings> HoldingsOnLine(Transaction& tx, std::int64_t since, std::int64_t nowSeconds) {
    // Uploads with empty callsigns give no entry. last_seen is compared inclusively, so a session
    // heard from exactly at since still counts.
    Statement s = tx.Prepare(
        "SELECT s.facility, u.callsigns FROM uploads u JOIN sessions s ON s.id = u.session_id"
        " WHERE s.last_seen >= ?1 AND s.ended = 0 AND s.kill_requested = 0 AND s.expires_at > ?2"
        " AND u.callsigns <> '' ORDER BY s.facility");
    s.Bind(1, since).Bind(2, nowSeconds);
    std::vector<FacilityHoldings> holdings;
    while (s.Step()) holdings.push_back({s.Text(0), s.Text(1)});
    return holdings;
}

}  // namespace skua::server
