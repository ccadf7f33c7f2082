#pragma once
// Telling the controller of a fix name the workstation does not know: the lookup decides
// when (once per name, at most 200 names a run); this writes it, "Unidentified Waypoint: "
// and the name to the log, "hhnn UNID WPT " and the name to the history, last line selected.
#include <functional>
#include <string>

#include "history_log.h"
#include "ports.h"

namespace skua {

using UnknownNameReport = std::function<void(const std::string& name)>;

UnknownNameReport ReportUnidentifiedWaypoints(HistoryLog& history, Clock& clock);

}  // namespace skua
