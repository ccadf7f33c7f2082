#include "strip_sheet.h"

#include <algorithm>
#include <array>
#include <vector>

#include "record_layout.h"
#include "wire/record_fields.h"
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
// A row carries every field a comma record does, and the equipment besides: the fields an
// import takes from either.
constexpr FlightLayout kImportedFields{kRowColumns};

constexpr std::array kImportFields{Track, Flightnum, WPT1, WPT1Z, FL, Mach, WPT2, WPT2Z, WPT3, SELCAL, Notes};
constexpr FlightLayout kImportLayout{kImportFields};
static_assert(std::ranges::all_of(kImportFields, [](FlightField f) { return std::ranges::count(kRowColumns, f) == 1; }),
              "a comma record's field missing from the sheet's row");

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
    if (record.find('\t') == std::string_view::npos) return ReadRecord(kImportLayout, SplitAll(record, ","));
    const Result<std::vector<std::string_view>> columns = SplitFields(record, kRowFormat);
    if (!columns) return std::nullopt;
    return ReadRecord(kRowFormat.fields, columns.value());
}

RecordsPlaced ImportStripSheetText(std::string_view text, FlightStore& flights) {
    const std::vector<std::string_view> records = SplitAtLineEnds(text);
    if (records.size() <= kHeadings.size()) return {};
    return PlaceRecords(std::span(records).subspan(kHeadings.size()), ReadImportRecord, kImportedFields, flights);
}

}  // namespace skua
