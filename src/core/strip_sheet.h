#pragma once
// The strip sheet "resources/skua.csv", written beside the session file at every save for
// a spreadsheet, and the CSV import that reads flights from it.
//
// Written: three comma-separated heading lines, then one row per flight in slot order with
// 17 TAB-separated columns (no trailing TAB), every line ending in CR LF, and one empty
// line at the end.
//
// Imported: records separated by line ends (CR LF, LF or CR), so a comma-separated sheet
// laid out like the third heading line imports; the first three records are the headings.
// A record needs at least 11 comma-separated fields, in the order of the third heading:
// track, callsign, reporting point and time, level, Mach, next point and estimate, the
// point after, SELCAL, notes. Fields beyond the eleventh are ignored. The TAB-separated
// rows that the save writes are for the spreadsheet and are not read back.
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

// The flight of one comma-separated import record (without its line end).
std::optional<FlightSlot> ReadImportRecord(std::string_view record);
// Puts the flights of a whole sheet into the free slots of the table, in file order.
RecordsPlaced ImportStripSheetText(std::string_view text, FlightStore& flights);

}  // namespace skua
