#pragma once
// The columns that the flight lists and the transfers view share. Every list line is
// fixed-width text in a fixed-pitch font; a missing value shows as a run of "-".
#include <string>
#include <string_view>

#include "core/flight_store.h"

namespace skua {

// Empty or blank: the lists show such a value as missing.
bool IsMissingValue(std::string_view stored);

// The point and time a list shows for a flight: for an inbound flight its last reported
// point and time, for every other flight the next point and its estimate.
const std::string& ShownWaypoint(const FlightSlot& f);
const std::string& ShownTime(const FlightSlot& f);

// Left-aligned and filled with blanks to `width`; a run of `width` "-" when the text is
// empty or blank. A longer text is kept whole rather than cut, so a long callsign or a
// coordinate fix is never shown as a different one and a line still opens its flight.
void AppendTextColumn(std::string& line, std::string_view text, int width);

// A stored number with `digits` digits and leading zeros ("930" gives "0930"), after
// `prefix`, as PaddedNumber shows it; a run of (prefix + digits) "-" when the text is empty
// or blank.
void AppendNumberColumn(std::string& line, std::string_view prefix, std::string_view stored, int digits);

// The route columns of a flight, two blanks apart: shown point (5), its time (4), "F" and
// level (4), "M" and Mach (4).
void AppendRouteColumns(std::string& line, const FlightSlot& f);

}  // namespace skua
