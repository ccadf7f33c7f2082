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
    std::string FlightSlot::*member;
};
struct RoutePointField {
    std::string FlightSlot::*member;
};
struct WholeNumberField {
    int16_t FlightSlot::*member;
    int16_t max;  // the highest sound value
};
// The handoff state, kept in files as its digit.
struct HandoffStateField {};
struct EmptyColumn {};
using RecordField = std::variant<TextField, RoutePointField, WholeNumberField, HandoffStateField, EmptyColumn>;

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
        case FlightField::EastWest: return TextField{&FlightSlot::EastWest};
        case FlightField::Inbound: return WholeNumberField{&FlightSlot::Inbound, 1};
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

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

int16_t ReadWholeNumber(std::string_view piece, int16_t max) {
    const std::string trimmed = Trim(piece);
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0 || value > max) return 0;
    return static_cast<int16_t>(value);
}

}  // namespace

std::string BuildRecord(const RecordFormat& format, const FlightSlot& flight) {
    std::vector<std::string> fields;
    fields.reserve(format.fields.size());
    for (const FlightField field : format.fields) {
        fields.push_back(std::visit(
            Overloaded{
                [&](TextField text) { return StorableText(flight.*text.member); },
                [&](RoutePointField point) { return StorableText(flight.*point.member); },
                [&](WholeNumberField number) { return std::to_string(flight.*number.member); },
                [&](HandoffStateField) { return std::to_string(static_cast<int>(flight.HandoffState)); },
                [](EmptyColumn) { return std::string(); },
            },
            FieldOf(field)));
    }
    return JoinFields(fields, format);
}

std::optional<FlightSlot> ReadRecord(FlightLayout layout, std::span<const std::string_view> pieces) {
    if (pieces.size() < layout.size()) return std::nullopt;
    FlightSlot flight;
    for (size_t i = 0; i < layout.size(); ++i) {
        std::visit(Overloaded{
                       [&](TextField text) { flight.*text.member = StorableText(pieces[i]); },
                       [&](RoutePointField point) {
                           flight.*point.member = CanonicalRoutePoint(StorableText(pieces[i]));
                       },
                       [&](WholeNumberField number) {
                           flight.*number.member = ReadWholeNumber(pieces[i], number.max);
                       },
                       [&](HandoffStateField) {
                           flight.HandoffState = static_cast<HandoffState>(
                               ReadWholeNumber(pieces[i], static_cast<int16_t>(HandoffState::HandedOff)));
                       },
                       [](EmptyColumn) {},
                   },
                   FieldOf(layout[i]));
    }
    return flight;
}

void CopyRecordFields(FlightLayout layout, const FlightSlot& from, FlightSlot& to) {
    for (const FlightField field : layout) {
        std::visit(Overloaded{
                       [&](TextField text) { to.*text.member = from.*text.member; },
                       [&](RoutePointField point) { to.*point.member = from.*point.member; },
                       [&](WholeNumberField number) { to.*number.member = from.*number.member; },
                       [&](HandoffStateField) { to.HandoffState = from.HandoffState; },
                       [](EmptyColumn) {},
                   },
                   FieldOf(field));
    }
}

std::vector<std::string_view> SplitAtLineEnds(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t pos; (pos = text.find_first_of("\r\n", start)) != std::string_view::npos;) {
        lines.push_back(text.substr(start, pos - start));
        start = pos + (text.compare(pos, 2, "\r\n") == 0 ? 2 : 1);
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool HasBinaryBytes(std::string_view text) {
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return true;
    return false;
}

}  // namespace skua
