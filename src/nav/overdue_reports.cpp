/*
 * Decides whether a held flight that is not inbound has passed its next-point estimate by the
 * margin. Check scans the slots and writes one history and log line for each newly overdue
 * estimate. It remembers in m_alerted, slot by slot, the callsign, point and estimate it last
 * alerted.
 */
#include "overdue_reports.h"

#include <optional>

namespace skua {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kLatestPastMinutes = 12 * 60;

}  // namespace

bool IsOverdue(const FlightSlot& f, const DateTime& utc, int marginMinutes) {
    if (f.Flightnum.empty() || (f.HandoffState != HandoffState::Own && f.HandoffState != HandoffState::Accepted))
        return false;
    if (f.Inbound || f.WPT2.empty()) return false;
    const std::optional<int> estimate = ReadHHNN(f.WPT2Z);
    if (!estimate) return false;
    // Minutes the clock stands past the estimate, wrapped into 0..1439. Example: at 0002 with
    // estimate 2358, (2 - 1438) % 1440 is -1436, plus 1440 gives 4 minutes past.
    const int past = ((utc.hour * 60 + utc.minute - *estimate) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return past >= marginMinutes && past <= kLatestPastMinutes;
}

void OverdueAlerts::Check(const FlightStore& flights, HistoryLog& history, const DateTime& utc, int marginMinutes) {
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = flights[slot];
        Alerted& alerted = m_alerted[slot];
        // Skips the slot when this exact callsign, point and estimate were already alerted there.
        if (!IsOverdue(f, utc, marginMinutes) || alerted.Is(f)) continue;
        // Recorded before writing, so an unchanged estimate stays silent on later calls, while a
        // new flight or estimate in the slot alerts again.
        alerted = {f.Flightnum, f.WPT2, f.WPT2Z};
        const std::string line = FormatHHNN(utc) + " OVD/ " + f.Flightnum + " " + f.WPT2 + " EST " + f.WPT2Z;
        history.AppendLog(line);
        history.AddAndSelect(line);
    }
}

}  // namespace skua
