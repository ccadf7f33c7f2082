#include "waypoint_resolver.h"

#include "core/date_time.h"
#include "core/text.h"
#include "core/zulu.h"
#include "waypoint_table.h"

namespace skua {

namespace {

enum class FixForm { Coordinates, Other };

// Five characters with a slash, or exactly four characters: degrees north in the first
// two characters, degrees west in the last two. Checked after the table, so a
// four-letter table fix such as "SOCA" keeps its row.
FixForm FormOf(const std::string& name) {
    const int length = CharCount(name);
    if (length == 5 && name.find('/') != std::string::npos) return FixForm::Coordinates;
    if (length == 4) return FixForm::Coordinates;
    return FixForm::Other;
}

}  // namespace

std::optional<GeoPoint> RecordPosition(std::string_view record) {
    if (record.empty()) return std::nullopt;
    return GeoPoint{LeadingNumber(GetField(record, 2, ",")), LeadingNumber(GetField(record, 3, ","))};
}

WaypointResolver::WaypointResolver(HistoryLog& history, Clock& clock) : m_history(history), m_clock(clock) {
    for (std::string_view row : kWaypointTable) {
        const std::string_view name = row.substr(0, row.find(','));
        m_table.try_emplace(name, TableFix{row, *RecordPosition(row)});  // a later duplicate is ignored
    }
}

const WaypointResolver::TableFix* WaypointResolver::FindInTable(const std::string& name) const {
    const auto it = m_table.find(std::string_view(name));
    return it == m_table.end() ? nullptr : &it->second;
}

std::string WaypointResolver::ResolveWaypoint(const std::string& name) {
    if (const TableFix* fix = FindInTable(name)) return std::string(fix->row);
    if (FormOf(name) == FixForm::Coordinates) return name + "," + Left(name, 2) + ",-" + Right(name, 2);
    ReportUnknown(name);
    return {};
}

std::optional<GeoPoint> WaypointResolver::ResolvePosition(const std::string& name) {
    if (const TableFix* fix = FindInTable(name)) return fix->position;
    // A comma inside the name would shift the record's fields; let the record decide.
    if (FormOf(name) == FixForm::Coordinates && name.find(',') == std::string::npos) {
        std::string west = "-" + Right(name, 2);  // at most nine bytes: no allocation
        return GeoPoint{LeadingNumber(Left(name, 2)), LeadingNumber(west)};
    }
    return RecordPosition(ResolveWaypoint(name));
}

void WaypointResolver::ReportUnknown(const std::string& name) {
    // The empty name is no fix at all: nothing to tell the controller.
    if (name.empty() || m_unidentified.contains(name)) return;
    if (UnidentifiedCount() >= kUnidentifiedLimit) return;
    m_unidentified.insert(name);
    m_history.AppendLog("Unidentified Waypoint: " + name);
    m_history.AddAndSelect(FormatHHNN(ZuluNow(m_clock)) + " UNID WPT " + name);
}

}  // namespace skua
