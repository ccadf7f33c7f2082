#pragma once
// The transfers view ("TQL"): every flight in a handoff between controllers, in three
// sections — offered to this controller and not yet accepted (pending), received and
// accepted (received), handed off to another controller (sent).
#include <string>
#include <vector>

#include "core/flight_store.h"
#include "core/station_context.h"

namespace skua {

inline constexpr const char* kNoTransfers = "NO PENDING TRANSFERS";

// callsign(8) " " waypoint(5) "  " time(4) "  " level(4) "  " Mach(4) "  " facility " " notes;
// the columns follow the flight line's rules. It always ends in the blank and the notes.
std::string TransferLine(const FlightSlot& f);

// `lineFlights`, when given, receives beside each line the flight it was built from.
std::vector<std::string> TransfersViewLines(const FlightStore& flights, LineFlights* lineFlights = nullptr);

// Shows the transfers view and rebuilds it. Also run after a handoff is accepted.
void cmdViewTransfers_Click(StationContext& ctx);

}  // namespace skua
