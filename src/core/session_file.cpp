/*
 * Writes the flight table as session text and reads it back: SessionText joins a record line per
 * occupied slot, and LoadSessionText splits on CR LF and hands the lines to PlaceRecords with
 * ReadSessionLine as reader.
 */
#include "session_file.h"

#include <vector>

#include "wire/record_fields.h"
#include "wire/split.h"

namespace skua {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string SessionLine(const FlightSlot& flight) { return BuildRecord(kSessionLineFormat, flight); }

std::optional<FlightSlot> ReadSessionLine(std::string_view line) {
    const Result<std::vector<std::string_view>> fields = SplitFields(line, kSessionLineFormat);
    if (!fields) return std::nullopt;
    return ReadRecord(kSessionLineFormat.fields, fields.value());
}

std::string SessionText(const FlightStore& flights) {
    std::string text;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsOccupied(slot)) continue;
        text += SessionLine(flights[slot]);
        text += kLineEnd;
    }
    // With this extra CR LF, loading splits off an empty line and then an empty final piece;
    // PlaceRecords passes over the first and the second is popped.
    text += kLineEnd;
    return text;
}

RecordsPlaced LoadSessionText(std::string_view text, FlightStore& flights) {
    std::vector<std::string_view> lines = SplitAll(text, kLineEnd);
    lines.pop_back();  // the piece after the last CR LF
    return PlaceRecords(lines, ReadSessionLine, kSessionLineFormat.fields, flights);
}

}  // namespace skua
