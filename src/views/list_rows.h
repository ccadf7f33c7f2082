#pragma once
// The lines of a flight list as they are built, each beside the flight it was built from
// when the caller keeps them: a list line opens its flight by its slot, never by reading the
// callsign back out of the text.
#include <string>
#include <vector>

#include "core/flight_store.h"
#include "core/screen_model.h"

namespace skua {

class ListRows {
public:
    // `flights` (may be null) receives one entry per line.
    explicit ListRows(LineFlights* flights) : m_flights(flights) {}

    void Reserve(std::size_t count);
    // A header, separator or blank line.
    void Add(std::string line);
    // The line of the flight in `slot`.
    void Add(std::string line, int slot, const FlightSlot& f);

    std::vector<std::string> TakeLines() { return std::move(m_lines); }
    std::size_t Size() const { return m_lines.size(); }

private:
    std::vector<std::string> m_lines;
    LineFlights* m_flights;
};

// A builder of a list's lines and the flights beside them.
using ListBuilder = std::vector<std::string> (*)(const FlightStore& flights, LineFlights* lineFlights);

// Replaces the list's lines with the builder's, each beside its flight.
void FillList(ListControl& list, const FlightStore& flights, ListBuilder build);

}  // namespace skua
