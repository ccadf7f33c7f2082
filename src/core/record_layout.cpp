/*
 * Maps each FlightField of a layout to the way it is kept in FlightSlot, as a variant, and visits
 * that variant to build, read or copy a record. BuildRecord turns each field into cleaned text and
 * hands the list to JoinFields with the format. ReadRecord fills a fresh FlightSlot from the
 * pieces by position, and CopyRecordFields copies only the layout's fields between two flights. A
 * new field maps through FieldOf onto one of the six kinds, which all three visitors already
 * handle.
 */
#include "record_layout.h"

#include <charconv>
#include <cstdint>
#include <variant>

#include "coordinate_fix.h"
#include "field_text.h"
#include "text.h"
#include "wire/record_fields.h"

namespace skua {

namespace {

// How a field of a layout is kept in the flight table.
struct TextField {
    // Member pointer to the string field; the visitors reach it as flight.*member.
    std::string FlightSlot::*member;
};
struct RoutePointField {
    // Kept apart from TextField so that reading can pass the point through CanonicalRoutePoint;
    // writing and copying treat it as plain text.
    std::string FlightSlot::*member;
};
// The direction, kept as "E", "W" or "".
struct DirectionField {};
// The inbound flag, kept as "1" or "0". Any stored text but the number 1 ("2", "-1", "X")
// reads as not inbound: the one place a stored number other than 0 or 1 is mapped.
struct InboundField {};
// The handoff state, kept in files as its digit.
struct HandoffStateField {};
// A column written empty and skipped on reading: FlightField::None.
struct EmptyColumn {};
using RecordField =
    std::variant<TextField, RoutePointField, DirectionField, InboundField, HandoffStateField, EmptyColumn>;

// A value missing from the switch falls to the final return and acts as an empty column.
RecordField FieldOf(FlightField field) {
    switch (field) {
        case FlightField::Flightnum: return TextField{&FlightSlot::Flightnum};
        case FlightField::WPT1: return RoutePointField{&FlightSlot::WPT1};
        case FlightField::WPT1Z: return TextField{&FlightSlot::WPT1Z};
        case FlightField::FL: return TextField{&FlightSlot::FL};
        case FlightField::Mach: return TextField{&FlightSlot::Mach};
        case FlightField::WPT2: return RoutePointField{&FlightSlot::WPT2};
        case FlightField::WPT2Z: return TextField{&FlightSlot::WPT2Z};
        case FlightField::WPT3: return RoutePointField{&FlightSlot::WPT3};
        case FlightField::EastWest: return DirectionField{};
        case FlightField::Inbound: return InboundField{};
        case FlightField::Fplan: return TextField{&FlightSlot::Fplan};
        case FlightField::Track: return TextField{&FlightSlot::Track};
        case FlightField::SELCAL: return TextField{&FlightSlot::SELCAL};
        case FlightField::OrigDest: return TextField{&FlightSlot::OrigDest};
        case FlightField::EQPT: return TextField{&FlightSlot::EQPT};
        case FlightField::Notes: return TextField{&FlightSlot::Notes};
        case FlightField::HandoffState: return HandoffStateField{};
        case FlightField::HandoffFacility: return TextField{&FlightSlot::HandoffFacility};
        case FlightField::HandoffTime: return TextField{&FlightSlot::HandoffTime};
        case FlightField::None: return EmptyColumn{};
    }
    return EmptyColumn{};
}

// Merges the lambdas into one callable that has every operator(), so std::visit picks the one that
// matches the alternative's type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Reads a trimmed decimal in 0..max, or 0 for anything else, and from_chars must consume the whole
// trimmed text. With max 3, "2" gives 2, while "2x", "-1", "" and "4" give 0.
int16_t ReadWholeNumber(std::string_view piece, int16_t max) {
    const std::string trimmed = Trim(piece);
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0 || value > max) return 0;
    return static_cast<int16_t>(value);
}

}  // namespace

// Produces one string per layout field, in layout order, so an EmptyColumn still keeps its place
// between separators.
std::string BuildRecord(const RecordFormat& format, const FlightSlot& flight) {
    std::vector<std::string> fields;
    fields.reserve(format.fields.size());
    for (const FlightField field : format.fields) {
        // Inbound is written as "1" or "0" and the handoff state as its digit, which are the forms
        // ReadRecord accepts back.
        fields.push_back(std::visit(
            Overloaded{
                [&](TextField text) { return StorableText(flight.*text.member); },
                [&](RoutePointField point) { return StorableText(flight.*point.member); },
                [&](DirectionField) { return std::string(DirectionText(flight.EastWest)); },
                [&](InboundField) { return std::string(flight.Inbound ? "1" : "0"); },
                [&](HandoffStateField) { return std::to_string(static_cast<int>(flight.HandoffState)); },
                [](EmptyColumn) { return std::string(); },
            },
            FieldOf(field)));
    }
    return JoinFields(fields, format);
}

// Fields outside the layout keep FlightSlot's defaults, so PosLat, PosLon and Course come out as 0
// here, not kNoValue.
std::optional<FlightSlot> ReadRecord(FlightLayout layout, std::span<const std::string_view> pieces) {
    if (pieces.size() < layout.size()) return std::nullopt;
    FlightSlot flight;
    for (size_t i = 0; i < layout.size(); ++i) {
        std::visit(Overloaded{
                       [&](TextField text) { flight.*text.member = StorableText(pieces[i]); },
                       [&](RoutePointField point) {
                           flight.*point.member = CanonicalRoutePoint(StorableText(pieces[i]));
                       },
                       [&](DirectionField) { flight.EastWest = DirectionFromText(pieces[i]); },
                       [&](InboundField) { flight.Inbound = ReadWholeNumber(pieces[i], 1) == 1; },
                       [&](HandoffStateField) {
                           // A piece outside 0..3 reads as 0 (Own), so no unnamed enum value is
                           // ever stored.
                           flight.HandoffState = static_cast<HandoffState>(
                               ReadWholeNumber(pieces[i], static_cast<int16_t>(HandoffState::HandedOff)));
                       },
                       [](EmptyColumn) {},
                   },
                   FieldOf(layout[i]));
    }
    return flight;
}

// Copies the values as they stand, without the StorableText cleaning or canonical route points
// that ReadRecord applies.
void CopyRecordFields(FlightLayout layout, const FlightSlot& from, FlightSlot& to) {
    for (const FlightField field : layout) {
        std::visit(Overloaded{
                       [&](TextField text) { to.*text.member = from.*text.member; },
                       [&](RoutePointField point) { to.*point.member = from.*point.member; },
                       [&](DirectionField) { to.EastWest = from.EastWest; },
                       [&](InboundField) { to.Inbound = from.Inbound; },
                       [&](HandoffStateField) { to.HandoffState = from.HandoffState; },
                       [](EmptyColumn) {},
                   },
                   FieldOf(field));
    }
}

}  // namespace skua
