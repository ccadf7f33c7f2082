/*
 * Builds the " CA/" line and decides, at each run, which predicted losses of separation are due to
 * be said. Say walks this run's alerts and the pairs kept from the last run side by side, both in
 * slot-pair order, so one forward cursor finds each pair's earlier entry. The pairs of this run
 * then replace the kept list.
 */
#include "conflict_alerts.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "core/zulu.h"

namespace skua {

namespace {

// A loss whose predicted time has moved less than this since it was said is treated as the same
// loss.
constexpr int64_t kMovedSeconds = 60;

}  // namespace

std::string ConflictAlertLine(const DateTime& zuluNow, int minute, const std::string& FL, const std::string& first,
                              const std::string& second) {
    return FormatHHNN(zuluNow) + " CA/" + FormatHHNN(zuluNow.AddMinutes(minute)) + " F" + FL + " " + first + " " +
           second;
}

void ConflictAlerts::Say(const FlightStore& flights, const std::vector<ConflictAlert>& alerts, HistoryLog& history,
                         const DateTime& zuluNow) {
    m_saidNow.clear();
    auto previous = m_said.cbegin();
    for (const ConflictAlert& alert : alerts) {
        Pair pair{alert.first, alert.second, flights.ClearCount(alert.first), flights.ClearCount(alert.second),
                  zuluNow.ToSeconds() + int64_t{alert.minute} * 60};
        while (previous != m_said.cend() && previous->Before(pair)) ++previous;
        // Example: said with the loss at 14:47:00; a run predicting 14:47:40 is 40 s off and stays
        // silent, while one predicting 14:48:05 is 65 s off and is said again.
        const bool said = previous != m_said.cend() && previous->SameFlights(pair) &&
                          std::llabs(previous->lossSeconds - pair.lossSeconds) < kMovedSeconds;
        if (said) {
            // Measured from the time said, so that a loss drifting by seconds at each run is
            // said again once it has moved a minute in all.
            pair.lossSeconds = previous->lossSeconds;
        } else {
            const FlightSlot& first = flights[alert.first];
            const std::string line =
                ConflictAlertLine(zuluNow, alert.minute, first.FL, first.Flightnum, flights[alert.second].Flightnum);
            history.AddAndSelect(line);
            history.AppendLog(line);
        }
        m_saidNow.push_back(pair);
    }
    std::swap(m_said, m_saidNow);
}

}  // namespace skua
