#pragma once
// Overdue position reports. Oceanic controllers separate by time, so a flight that has not
// reported at its estimate is the first thing they must chase: it is overdue once the clock
// stands the margin past the estimate for its next point, and the controller is told once
// per flight and estimate.
#include <array>
#include <string>

#include "core/date_time.h"
#include "core/flight_store.h"
#include "core/history_log.h"

namespace skua {

inline constexpr int kDefaultOverdueMinutes = 3;

// A held flight (handoff state 0 or 2), not inbound, with a next point and a four-digit
// estimate that lies at least `marginMinutes` and at most 12 hours behind `utc` (an estimate
// further back is tomorrow's, across midnight).
bool IsOverdue(const FlightSlot& flight, const DateTime& utc, int marginMinutes);

class OverdueAlerts {
public:
    // For every flight overdue now whose estimate has not been alerted yet, the line
    // "hhnn OVD/ <callsign> <next point> EST <estimate>" in the history (last line selected)
    // and the log. A flight that stays overdue writes no second line; a new estimate that
    // becomes overdue writes a new one.
    void Check(const FlightStore& flights, HistoryLog& history, const DateTime& utc, int marginMinutes);

private:
    // The estimate last alerted in each slot.
    struct Alerted {
        std::string callsign, point, estimate;
        bool Is(const FlightSlot& f) const { return callsign == f.Flightnum && point == f.WPT2 && estimate == f.WPT2Z; }
    };
    std::array<Alerted, kScannedSlots> m_alerted;
};

}  // namespace skua
