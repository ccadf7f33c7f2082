/*
 * Collects list lines and, when asked, a parallel record of the flight behind each line, so both
 * stay the same length; FillList gives a builder's lines and that record to the list control
 * together.
 */
#include "list_rows.h"

namespace skua {

void ListRows::Reserve(std::size_t count) {
    m_lines.reserve(count);
    if (m_flights) m_flights->reserve(count);
}

void ListRows::Add(std::string line) {
    m_lines.push_back(std::move(line));
    // A blank entry keeps the record in step with header and separator lines.
    if (m_flights) m_flights->emplace_back();
}

void ListRows::Add(std::string line, int slot, const FlightSlot& f) {
    m_lines.push_back(std::move(line));
    if (m_flights) m_flights->push_back(ListedFlight{slot, f.Flightnum});
}

void FillList(ListControl& list, const FlightStore& flights, ListBuilder build) {
    LineFlights lineFlights;
    std::vector<std::string> lines = build(flights, &lineFlights);
    list.SetLines(std::move(lines), std::move(lineFlights));
}

}  // namespace skua
