#include "store/uploads.h"

namespace skua::server {

void ReplaceUpload(Transaction& tx, const Upload& upload, std::int64_t nowSeconds) {
    tx.Prepare(
          "INSERT INTO uploads(controller, facility, received_at, flight_count, flights) VALUES(?1, ?2, ?3, ?4, ?5)"
          " ON CONFLICT(controller, facility) DO UPDATE SET received_at = excluded.received_at,"
          " flight_count = excluded.flight_count, flights = excluded.flights")
        .Bind(1, upload.controller)
        .Bind(2, upload.facility)
        .Bind(3, nowSeconds)
        .Bind(4, static_cast<std::int64_t>(upload.flightCount))
        .Bind(5, upload.flights)
        .Run();
}

}  // namespace skua::server
