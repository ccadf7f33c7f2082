/*
 * Records controllers' reports with the time each was received, and counts one controller's
 * reports from a given time onward.
 */
#include "store/beta_reports.h"

namespace skua::server {

void AddBetaReport(Transaction& tx, std::string_view controller, std::string_view facility, std::string_view report,
                   std::int64_t nowSeconds) {
    tx.Prepare("INSERT INTO beta_reports(controller, facility, received_at, report) VALUES(?1, ?2, ?3, ?4)")
        .Bind(1, controller)
        .Bind(2, facility)
        .Bind(3, nowSeconds)
        .Bind(4, report)
        .Run();
}

int BetaReportsSince(Transaction& tx, std::string_view controller, std::int64_t since) {
    // The comparison ">=" includes a report received exactly at `since`. COUNT(*) always yields
    // one row, so a controller with no reports gives 0.
    Statement s = tx.Prepare("SELECT COUNT(*) FROM beta_reports WHERE controller = ?1 AND received_at >= ?2");
    s.Bind(1, controller).Bind(2, since);
    s.Step();
    return static_cast<int>(s.Int(0));
}

}  // namespace skua::server
