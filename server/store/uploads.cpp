#include "store/uploads.h"

namespace skua::server {

void ReplaceUpload(Transaction& tx, const Upload& upload, std::int64_t nowSeconds) {
    tx.Prepare(
          "INSERT INTO uploads(session_id, received_at, flight_count, flights) VALUES(?1, ?2, ?3, ?4)"
          " ON CONFLICT(session_id) DO UPDATE SET received_at = excluded.received_at,"
          " flight_count = excluded.flight_count, flights = excluded.flights")
        .Bind(1, upload.sessionId)
        .Bind(2, nowSeconds)
        .Bind(3, static_cast<std::int64_t>(upload.flightCount))
        .Bind(4, upload.flights)
        .Run();
}

void RemoveEndedUploads(Transaction& tx, std::int64_t nowSeconds) {
    tx.Prepare(
          "DELETE FROM uploads WHERE session_id NOT IN"
          " (SELECT id FROM sessions WHERE ended = 0 AND expires_at > ?1)")
        .Bind(1, nowSeconds)
        .Run();
}

}  // namespace skua::server
