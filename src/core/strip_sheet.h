#pragma once
// The strip sheet "resources/skua.csv", written beside the session file at every save for
// a spreadsheet, and the CSV import that reads flights from it.
//
// Written: three comma-separated heading lines, then one row per flight in slot order with
// 17 TAB-separated columns (no trailing TAB), every line ending in CR LF, and one empty
// line at the end.
//
// Imported: records separated by line ends (CR LF, LF or CR); the first three records are
// the headings. A record is either a row as the save writes it (a TAB in it: exactly 17
// TAB-separated columns), so a saved sheet comes back, or comma-separated, laid out like
// the third heading line: at least 11 fields, in the order track, callsign, reporting point
// and time, level, Mach, next point and estimate, the point after, SELCAL, notes; fields
// beyond the eleventh are ignored. What neither carries (direction, inbound, route, origin
// and destination, handoff) comes in empty, the flight the controller's own.
// The texts here are UTF-8; the file on disk is Latin-1.
#include <optional>
#include <string>
#include <string_view>

#include "flight_store.h"
#include "record_placement.h"

namespace skua {

// One data row without its CR LF.
std::string StripSheetRow(const FlightSlot& flight);
// The whole sheet: headings, every occupied slot 0..999 in ascending order, empty line.
std::string StripSheetText(const FlightStore& flights);

// The flight of one import record, either layout (without its line end).
std::optional<FlightSlot> ReadImportRecord(std::string_view record);
// Puts the flights of a whole sheet into the free slots of the table, in file order.
RecordsPlaced ImportStripSheetText(std::string_view text, FlightStore& flights);

}  // namespace skua
