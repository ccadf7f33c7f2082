#include "record_layout.h"

#include <charconv>

#include "coordinate_fix.h"
#include "field_text.h"
#include "text.h"

namespace skua {

namespace {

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

std::string BuildRecord(RecordLayout layout, const FlightSlot& flight, std::string_view separator,
                        bool terminateEach) {
    std::string record;
    for (size_t i = 0; i < layout.size(); ++i) {
        if (i > 0 && !terminateEach) record += separator;
        std::visit(Overloaded{
                       [&](std::string FlightSlot::*text) { record += StorableText(flight.*text); },
                       [&](RoutePointField point) { record += StorableText(flight.*point.member); },
                       [&](WholeNumberField number) { record += std::to_string(flight.*number.member); },
                       [](EmptyColumn) {},
                   },
                   layout[i]);
        if (terminateEach) record += separator;
    }
    return record;
}

std::optional<FlightSlot> ReadRecord(RecordLayout layout, std::span<const std::string_view> pieces) {
    if (pieces.size() < layout.size()) return std::nullopt;
    FlightSlot flight;
    for (size_t i = 0; i < layout.size(); ++i) {
        std::visit(Overloaded{
                       [&](std::string FlightSlot::*text) { flight.*text = StorableText(pieces[i]); },
                       [&](RoutePointField point) {
                           flight.*point.member = CanonicalRoutePoint(StorableText(pieces[i]));
                       },
                       [&](WholeNumberField number) {
                           flight.*number.member = ReadWholeNumber(pieces[i], number.max);
                       },
                       [](EmptyColumn) {},
                   },
                   layout[i]);
    }
    return flight;
}

void CopyRecordFields(RecordLayout layout, const FlightSlot& from, FlightSlot& to) {
    for (const RecordField& field : layout) {
        std::visit(Overloaded{
                       [&](std::string FlightSlot::*text) { to.*text = from.*text; },
                       [&](RoutePointField point) { to.*point.member = from.*point.member; },
                       [&](WholeNumberField number) { to.*number.member = from.*number.member; },
                       [](EmptyColumn) {},
                   },
                   field);
    }
}

std::vector<std::string_view> SplitAll(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    if (delimiter.empty()) return {text};
    size_t start = 0;
    for (size_t pos; (pos = text.find(delimiter, start)) != std::string_view::npos; start = pos + delimiter.size())
        pieces.push_back(text.substr(start, pos - start));
    pieces.push_back(text.substr(start));
    return pieces;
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
