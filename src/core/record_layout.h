#pragma once
// Record layouts of the workstation's files: which flight field stands in which column.
// One layout drives both the builder and the reader of a file, so the two cannot drift
// apart. Fields are joined with a separator; what the separator is, and whether it also
// ends the record, belongs to each file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "flight_store.h"

namespace skua {

// A whole-number field of the flight (Inbound, HandoffState) with its highest sound value.
// A piece that is not a whole number from 0 to `max` reads as 0.
struct WholeNumberField {
    int16_t FlightSlot::*member;
    int16_t max;
};

// A route point of the flight (WPT1, WPT2, WPT3): a text field that is read in its canonical
// form, so that a coordinate fix from any file or peer enters the table in one notation.
struct RoutePointField {
    std::string FlightSlot::*member;
};

// A column that is always written empty and ignored when read.
struct EmptyColumn {};

using RecordField = std::variant<std::string FlightSlot::*, RoutePointField, WholeNumberField, EmptyColumn>;
using RecordLayout = std::span<const RecordField>;

// The fields of the layout, each followed by `separator` when `terminateEach` is true,
// else with `separator` between them. Text fields go through `StorableText`, so that a
// field can never break the layout, whatever put it into the table.
std::string BuildRecord(RecordLayout layout, const FlightSlot& flight, std::string_view separator,
                        bool terminateEach);

// The layout's fields taken from the pieces of a record, in order. Text pieces are
// cleaned the same way as on writing; route points are read in their canonical form. Needs at least as many pieces as the layout has
// fields; extra pieces are not looked at.
std::optional<FlightSlot> ReadRecord(RecordLayout layout, std::span<const std::string_view> pieces);

// Copies the layout's fields from one flight to another; the other fields stay.
void CopyRecordFields(RecordLayout layout, const FlightSlot& from, FlightSlot& to);

// Every piece of `text` split at `delimiter`, empty pieces included ("a||" gives "a", "").
std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter);

// Lines of a text that may end in CR LF, LF or CR; the piece after the last line end is
// the last element (empty when the text ends with a line end).
std::vector<std::string_view> SplitAtLineEnds(std::string_view text);

// True when the text holds a control character other than TAB, CR and LF: binary bytes,
// not something a controller typed or a spreadsheet wrote.
bool HasBinaryBytes(std::string_view text);

}  // namespace skua
