/*
 * Returns a callback that reports one unknown name; it holds the history and clock by reference,
 * so both must outlive it.
 */
#include "unidentified_waypoint.h"

#include "date_time.h"
#include "zulu.h"

namespace skua {

UnknownNameReport ReportUnidentifiedWaypoints(HistoryLog& history, Clock& clock) {
    return [&history, &clock](const std::string& name) {
        history.AppendLog("Unidentified Waypoint: " + name);
        history.AddAndSelect(FormatHHNN(ZuluNow(clock)) + " UNID WPT " + name);
    };
}

}  // namespace skua
