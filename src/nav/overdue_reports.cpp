#include "overdue_reports.h"

#include <optional>

#include "core/text.h"

namespace skua {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kLatestPastMinutes = 12 * 60;

// Minutes of the day of a four-digit "hhnn" time; none for anything else.
std::optional<int> EstimateMinutes(const std::string& hhnn) {
    if (hhnn.size() != 4 || !IsAllDigits(hhnn)) return std::nullopt;
    const int hours = (hhnn[0] - '0') * 10 + (hhnn[1] - '0');
    const int minutes = (hhnn[2] - '0') * 10 + (hhnn[3] - '0');
    if (hours >= 24 || minutes >= 60) return std::nullopt;
    return hours * 60 + minutes;
}

}  // namespace

bool IsOverdue(const FlightSlot& f, const DateTime& utc, int marginMinutes) {
    if (f.Flightnum.empty() || (f.HandoffState != HandoffState::Own && f.HandoffState != HandoffState::Accepted))
        return false;
    if (f.Inbound || f.WPT2.empty()) return false;
    const std::optional<int> estimate = EstimateMinutes(f.WPT2Z);
    if (!estimate) return false;
    const int past = ((utc.hour * 60 + utc.minute - *estimate) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return past >= marginMinutes && past <= kLatestPastMinutes;
}

void OverdueAlerts::Check(const FlightStore& flights, HistoryLog& history, const DateTime& utc, int marginMinutes) {
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = flights[slot];
        Alerted& alerted = m_alerted[slot];
        if (!IsOverdue(f, utc, marginMinutes) || alerted.Is(f)) continue;
        alerted = {f.Flightnum, f.WPT2, f.WPT2Z};
        const std::string line = FormatHHNN(utc) + " OVD/ " + f.Flightnum + " " + f.WPT2 + " EST " + f.WPT2Z;
        history.AppendLog(line);
        history.AddAndSelect(line);
    }
}

}  // namespace skua
