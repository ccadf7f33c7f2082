#pragma once
// The conflict alert said once. The probe finds a predicted loss of separation at every run
// (five times a minute) for as long as the conflict lasts; the controller is told when a
// pair first conflicts, and again only when its predicted time of first loss has moved by a
// minute or more since it was said, or when the pair has been clear at a run and conflicts
// again. The counts behind the red frame and the red tags are the probe's, at every run.
#include <cstdint>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/flight_store.h"
#include "core/history_log.h"
#include "look_ahead.h"

namespace skua {

// now + " CA/" + (now + minute) + " F" + level + " " + first + " " + second, times "hhnn":
// "1415 CA/1447 F350 DAL45 VIR3".
std::string ConflictAlertLine(const DateTime& zuluNow, int minute, const std::string& FL, const std::string& first,
                              const std::string& second);

class ConflictAlerts {
public:
    // Writes the " CA/" line of each alert of this run that is due, in the order given (the
    // look-ahead's slot-pair order), to the history (last line selected) and the log.
    void Say(const FlightStore& flights, const std::vector<ConflictAlert>& alerts, HistoryLog& history,
             const DateTime& zuluNow);

private:
    // A pair in conflict at the last run: its slots, each with its clear count (a slot
    // cleared and filled again holds another flight), and the predicted time of first loss
    // last said, in UTC seconds.
    struct Pair {
        int first = 0, second = 0;
        uint32_t firstClears = 0, secondClears = 0;
        int64_t lossSeconds = 0;
        bool SameFlights(const Pair& o) const {
            return first == o.first && second == o.second && firstClears == o.firstClears &&
                   secondClears == o.secondClears;
        }
        bool Before(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
    };
    // Both kept in slot-pair order; their buffers are kept, so a run allocates nothing once
    // they have grown to the sky's size.
    std::vector<Pair> m_said, m_saidNow;
};

}  // namespace skua
