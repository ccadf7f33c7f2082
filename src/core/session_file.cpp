#include "session_file.h"

#include <array>
#include <vector>

namespace skua {

namespace {

constexpr std::string_view kFieldEnd = "||";
constexpr std::string_view kLineEnd = "\r\n";

// Callsign, route, direction, inbound flag, descriptive fields, then the handoff state,
// facility and time.
constexpr std::array<RecordField, 19> kSessionFields{
    &FlightSlot::Flightnum,
    RoutePointField{&FlightSlot::WPT1},
    &FlightSlot::WPT1Z,
    &FlightSlot::FL,
    &FlightSlot::Mach,
    RoutePointField{&FlightSlot::WPT2},
    &FlightSlot::WPT2Z,
    RoutePointField{&FlightSlot::WPT3},
    &FlightSlot::EastWest,
    WholeNumberField{&FlightSlot::Inbound, 1},
    &FlightSlot::Fplan,
    &FlightSlot::Track,
    &FlightSlot::SELCAL,
    &FlightSlot::OrigDest,
    &FlightSlot::EQPT,
    &FlightSlot::Notes,
    WholeNumberField{&FlightSlot::HandoffState, 3},
    &FlightSlot::HandoffFacility,
    &FlightSlot::HandoffTime,
};

constexpr RecordLayout kSessionLayout{kSessionFields};

}  // namespace

std::string SessionLine(const FlightSlot& flight) { return BuildRecord(kSessionLayout, flight, kFieldEnd, true); }

std::optional<FlightSlot> ReadSessionLine(std::string_view line) {
    std::vector<std::string_view> pieces = SplitAll(line, kFieldEnd);
    // Every field is followed by "||", so a sound line splits into the fields and an empty
    // piece after the last "||".
    if (pieces.size() != kSessionFields.size() + 1 || !pieces.back().empty()) return std::nullopt;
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
