#include "conflict_probe.h"

#include "core/zulu.h"

namespace skua {

void ConflictProbe(FlightStore& flights, HistoryLog& history, Clock& clock, ProbeWorkspace& workspace) {
    for (int slot = 0; slot < kScannedSlots; ++slot) flights[slot].Conflicts = 0;
    workspace.routes.Count(flights);
    LookAheadProbe(flights, history, ZuluNow(clock), workspace);
}

void LookAheadProbe(FlightStore& flights, HistoryLog& history, const DateTime& zuluNow, ProbeWorkspace& workspace) {
    workspace.lookAhead.Find(flights, workspace.alerts);
    for (const ConflictAlert& alert : workspace.alerts) {
        FlightSlot& first = flights[alert.first];
        FlightSlot& second = flights[alert.second];
        const std::string line = ConflictAlertLine(zuluNow, alert.minute, first.FL, first.Flightnum, second.Flightnum);
        history.AddAndSelect(line);
        history.AppendLog(line);
        ++first.Conflicts;
        ++second.Conflicts;
    }
}

std::string ConflictAlertLine(const DateTime& zuluNow, int minute, const std::string& FL, const std::string& first,
                              const std::string& second) {
    return FormatHHNN(zuluNow) + " CA/" + FormatHHNN(zuluNow.AddMinutes(minute)) + " F" + FL + " " + first + " " +
           second;
}

}  // namespace skua
