/*
 * Writes the strip sheet and imports flights from it. StripSheetRow lays out a slot by the
 * 17-entry column table, with a TAB only between columns. StripSheetText puts the three headings
 * before the rows of the occupied slots. ImportStripSheetText splits the text at line ends, skips
 * as many records as there are headings, and reads each remaining record as comma-separated fields
 * by the 11-field import layout, so writing and import use different column orders and separators.
 */
#include "strip_sheet.h"

#include <array>
#include <vector>

#include "record_layout.h"
#include "wire/split.h"

namespace skua {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::array<std::string_view, 3> kHeadings{
    "Corvel Oceanic Flight Service Station,,,,,,,,,,",
    ",,Reporting,,,,Estimating Next,,Next,               Comments,",
    "NAT,Callsign,Present,Z Time,FL,Mach,Waypoint,Z Time,Waypoint,SELCAL,Other Details",
};

using enum FlightField;

constexpr std::array kRowColumns{
    Track, Flightnum, SELCAL, EQPT, None, None, None, WPT1, WPT1Z, FL, Mach, WPT2, WPT2Z, WPT3, None, None, Notes,
};

constexpr RecordFormat kRowFormat{kRowColumns, "\t", SeparatorPlace::Between};

constexpr std::array kImportFields{Track, Flightnum, WPT1, WPT1Z, FL, Mach, WPT2, WPT2Z, WPT3, SELCAL, Notes};
constexpr FlightLayout kImportLayout{kImportFields};

}  // namespace

std::string StripSheetRow(const FlightSlot& flight) { return BuildRecord(kRowFormat, flight); }

std::string StripSheetText(const FlightStore& flights) {
    std::string text;
    for (std::string_view heading : kHeadings) {
        text += heading;
        text += kLineEnd;
    }
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsOccupied(slot)) continue;
        text += StripSheetRow(flights[slot]);
        text += kLineEnd;
    }
    text += kLineEnd;
    return text;
}

std::optional<FlightSlot> ReadImportRecord(std::string_view record) {
    return ReadRecord(kImportLayout, SplitAll(record, ","));
}

RecordsPlaced ImportStripSheetText(std::string_view text, FlightStore& flights) {
    const std::vector<std::string_view> records = SplitAtLineEnds(text);
    // With three records or fewer there is no data record to place, so a text holding only the
    // heading lines gives an empty result.
    if (records.size() <= kHeadings.size()) return {};
    return PlaceRecords(std::span(records).subspan(kHeadings.size()), ReadImportRecord, kImportLayout, flights);
}

}  // namespace skua
