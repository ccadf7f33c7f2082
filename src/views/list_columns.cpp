/*
 * Formats the shared list columns. A blank or empty value becomes a run of "-" as wide as the
 * column would have been; other values are padded by PadRight or PaddedNumber. The Inbound flag
 * decides whether the shown point and time are the last or the next.
 */
#include "list_columns.h"

#include "core/text.h"

namespace skua {

// Also true for an empty view, since find_first_not_of then finds nothing.
bool IsMissingValue(std::string_view stored) { return stored.find_first_not_of(' ') == std::string_view::npos; }

const std::string& ShownWaypoint(const FlightSlot& f) { return f.Inbound ? f.WPT1 : f.WPT2; }

const std::string& ShownTime(const FlightSlot& f) { return f.Inbound ? f.WPT1Z : f.WPT2Z; }

void AppendTextColumn(std::string& line, std::string_view text, int width) {
    if (IsMissingValue(text)) {
        line.append(width, '-');
        return;
    }
    line += PadRight(text, width);
}

void AppendNumberColumn(std::string& line, std::string_view prefix, std::string_view stored, int digits) {
    if (IsMissingValue(stored)) {
        // The dashes cover the prefix too, so "F" with 3 digits gives four dashes and the columns
        // after it stay aligned.
        line.append(CharCount(prefix) + digits, '-');
        return;
    }
    line += prefix;
    line += PaddedNumber(stored, digits);
}

void AppendRouteColumns(std::string& line, const FlightSlot& f) {
    AppendTextColumn(line, ShownWaypoint(f), 5);
    line += "  ";
    AppendNumberColumn(line, "", ShownTime(f), 4);
    line += "  ";
    AppendNumberColumn(line, "F", f.FL, 3);
    line += "  ";
    AppendNumberColumn(line, "M", f.Mach, 3);
}

}  // namespace skua
