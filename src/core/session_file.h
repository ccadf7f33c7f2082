#pragma once
// The session file "resources/skua.dat": the flight table kept across runs. One line per
// flight in slot order, in the session line's layout (each field followed by "||"), lines
// ending in CR LF, and one more CR LF after the last line (so an empty table gives a file of
// CR LF alone).
// The texts here are UTF-8; the file on disk is Latin-1.
#include <optional>
#include <string>
#include <string_view>

#include "flight_store.h"
#include "record_placement.h"

namespace skua {

// One record line without its CR LF.
std::string SessionLine(const FlightSlot& flight);
// The flight of one record line (without its line end): exactly the session line's fields,
// each followed by "||". A line with more or fewer fields is damaged, as when a field held
// "||".
std::optional<FlightSlot> ReadSessionLine(std::string_view line);

// The whole file: every occupied slot 0..999 in ascending order.
std::string SessionText(const FlightStore& flights);
// Puts the flights of a whole session file into the free slots of the table, in file
// order (a table saved from slots 4 and 9 comes back in slots 0 and 1). The text after
// the last CR LF is not a complete line and is not read.
RecordsPlaced LoadSessionText(std::string_view text, FlightStore& flights);

}  // namespace skua
