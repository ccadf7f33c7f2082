#pragma once
// Flight records built from and read into the flight table, after a layout: which flight
// field stands in which column. One layout drives both the builder and the reader, so the
// two cannot drift apart. Fields are joined with a separator; what the separator is, and
// whether it also ends the record, belongs to each record's format.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flight_store.h"
#include "wire/flight_layouts.h"

namespace skua {

// The layouts (which field stands where) are the shared ones of the wire library; a route
// point is read in its canonical form, the direction as "E", "W" or none, the inbound flag as
// 1 or not inbound, and the handoff state (0 to 3) as a whole number, a piece out of range
// reading as 0.

// The record of a flight after its format. Text fields go through `StorableText`, so that
// a field can never break the record, whatever put it into the table.
std::string BuildRecord(const RecordFormat& format, const FlightSlot& flight);

// The layout's fields taken from the pieces of a record, in order. Text pieces are cleaned
// the same way as on writing. Needs at least as many pieces as the layout has fields; extra
// pieces are not looked at.
std::optional<FlightSlot> ReadRecord(FlightLayout layout, std::span<const std::string_view> pieces);

// Copies the layout's fields from one flight to another; the other fields stay.
void CopyRecordFields(FlightLayout layout, const FlightSlot& from, FlightSlot& to);

}  // namespace skua
