#include "builtin_fixes.h"

#include <unordered_map>

#include "wire/split.h"
#include "dme.h"
#include "waypoint_table.h"

namespace skua {

namespace {

// Farther than this from the table's row, today's position is another place of the same
// name, not a rounding of the same one.
constexpr double kSameFixNm = 10.0;

std::string_view RowName(std::string_view row) { return row.substr(0, row.find(',')); }

// Today's fixes, each row without its role as the position record.
std::vector<NamedFix> TodaysFixes() {
    std::vector<NamedFix> fixes;
    for (const std::string_view line : SplitAtLineEnds(NATFixesText())) {
        if (line.empty() || line.front() == '#') continue;
        const size_t roleAt = line.rfind(',');
        const std::string_view record = line.substr(0, roleAt);
        const FixRole role = line.substr(roleAt + 1) == "entry" ? FixRole::Entry : FixRole::Landfall;
        fixes.push_back({RowName(record), record, *RecordPosition(record), role});
    }
    return fixes;
}

}  // namespace

std::vector<NamedFix> BuiltInFixes() {
    std::vector<NamedFix> fixes;
    std::unordered_map<std::string_view, size_t> byName;
    for (std::string_view row : kWaypointTable) {
        if (byName.try_emplace(RowName(row), fixes.size()).second)
            fixes.push_back({RowName(row), row, *RecordPosition(row), FixRole::None});
    }
    for (const NamedFix& today : TodaysFixes()) {
        const auto [it, added] = byName.try_emplace(today.name, fixes.size());
        if (added) {
            fixes.push_back(today);
            continue;
        }
        NamedFix& known = fixes[it->second];
        const double apartNm = GreatCircleDistanceNm(known.position, today.position);
        if (apartNm > kSameFixNm) known = today;
        known.role = today.role;
    }
    return fixes;
}

}  // namespace skua
