#include "session_file.h"

#include <vector>

#include "wire/split.h"

namespace skua {

namespace {

constexpr std::string_view kFieldEnd = kFieldSeparator;
constexpr std::string_view kLineEnd = "\r\n";

constexpr FlightLayout kSessionLayout{kSessionLine};

}  // namespace

std::string SessionLine(const FlightSlot& flight) { return BuildRecord(kSessionLayout, flight, kFieldEnd, true); }

std::optional<FlightSlot> ReadSessionLine(std::string_view line) {
    std::vector<std::string_view> pieces = SplitAll(line, kFieldEnd);
    // Every field is followed by "||", so a sound line splits into the fields and an empty
    // piece after the last "||".
    if (pieces.size() != kSessionLine.size() + 1 || !pieces.back().empty()) return std::nullopt;
    return ReadRecord(kSessionLayout, pieces);
}

std::string SessionText(const FlightStore& flights) {
    std::string text;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsOccupied(slot)) continue;
        text += SessionLine(flights[slot]);
        text += kLineEnd;
    }
    text += kLineEnd;
    return text;
}

RecordsPlaced LoadSessionText(std::string_view text, FlightStore& flights) {
    std::vector<std::string_view> lines = SplitAll(text, kLineEnd);
    lines.pop_back();  // the piece after the last CR LF
    return PlaceRecords(lines, ReadSessionLine, kSessionLayout, flights);
}

}  // namespace skua
