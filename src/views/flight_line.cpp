/*
 * Builds the text of one flight's list line: the callsign column, the route columns and five
 * one-character flags, with the notes after them when there are any.
 */
#include "flight_line.h"

#include "core/text.h"
#include "list_columns.h"

namespace skua {

namespace {

constexpr const char* kConflictFlag = "\u00AB";  // «

std::string RouteFlag(const FlightSlot& f) {
    const double level = LeadingNumber(f.FL);
    // Example: track "RR12" at F350, or track "A" at F280, gives "*"; track "A" at F350 gives "A".
    if (f.Track.starts_with("RR") || level < kLowestTrackLevel || level > kHighestTrackLevel) return "*";
    return f.Track.empty() ? "." : Left(f.Track, 1);
}

char HandoffFlag(HandoffState state) {
    switch (state) {
        case HandoffState::Pending: return 'P';
        case HandoffState::Accepted: return 'r';
        case HandoffState::HandedOff: return 's';
        case HandoffState::Own: return '.';
    }
    // Reached only for a value outside the named states, which then shows as ".".
    return '.';
}

}  // namespace

std::string FlightFlags(const FlightSlot& f, char unknownDirection) {
    std::string flags = RouteFlag(f);
    if (f.EastWest == Direction::None) flags += unknownDirection;
    else flags += DirectionText(f.EastWest);
    flags += f.Inbound ? 'i' : '.';
    flags += HandoffFlag(f.HandoffState);
    flags += f.Conflicts != 0 ? kConflictFlag : ".";
    return flags;
}

std::string FlightLine(const FlightSlot& f, char unknownDirection) {
    std::string line;
    line.reserve(48 + f.Notes.size());
    AppendTextColumn(line, f.Flightnum, 8);
    line += "  ";
    AppendRouteColumns(line, f);
    line += "  ";
    line += FlightFlags(f, unknownDirection);
    // Without notes the line ends at the flags, with no trailing blanks.
    if (!f.Notes.empty()) {
        line += "  ";
        line += f.Notes;
    }
    return line;
}

}  // namespace skua
