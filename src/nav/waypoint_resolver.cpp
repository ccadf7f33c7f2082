/*
 * Looks fixes up by exact name and reports unknown names. Built-in fixes fill m_fixes first, and
 * file fixes are added only under names not yet taken. A name missing from m_fixes is tried as a
 * coordinate fix. ResolveWaypoint and ResolvePosition report a name that neither finds; FindFix
 * reports nothing.
 */
#include "waypoint_resolver.h"

#include <charconv>

#include "builtin_fixes.h"
#include "core/coordinate_fix.h"

namespace skua {

namespace {

// The shortest text that reads back as the same number.
std::string NumberText(double value) {
    char text[32];
    // With no format given, to_chars writes the shortest text that reads back as the same double.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string PositionRecord(std::string_view name, const GeoPoint& p) {
    return std::string(name) + "," + NumberText(p.latDeg) + "," + NumberText(p.lonDeg);
}

}  // namespace

WaypointResolver::WaypointResolver(UnknownNameReport reportUnknown) : m_reportUnknown(std::move(reportUnknown)) {
    // emplace leaves an existing key untouched, so the first built-in fix of a name wins.
    for (const NamedFix& fix : BuiltInFixes()) m_fixes.emplace(fix.name, fix);
}

void WaypointResolver::AddFileFixes(const std::vector<FileFix>& fixes) {
    for (const FileFix& fix : fixes) {
        // Also drops a second fix of the same name in the file: the first one added keeps it.
        if (m_fixes.contains(fix.name) || ReadCoordinateFix(fix.name)) continue;
        // The map key views stored.name, which must stay where the deque put it.
        const StoredFix& stored = m_fileFixes.emplace_back(StoredFix{fix.name, PositionRecord(fix.name, fix.position)});
        m_fixes.emplace(stored.name, NamedFix{stored.name, stored.record, fix.position, FixRole::None});
    }
}

const NamedFix* WaypointResolver::FindNamed(std::string_view name) const {
    const auto it = m_fixes.find(name);
    return it == m_fixes.end() ? nullptr : &it->second;
}

std::string WaypointResolver::ResolveWaypoint(const std::string& name) {
    if (const NamedFix* fix = FindNamed(name)) return std::string(fix->record);
    // The record carries the name as written, not a canonical form.
    if (const std::optional<CoordinateFix> fix = ReadCoordinateFix(name)) return PositionRecord(name, FixPosition(*fix));
    ReportUnknown(name);
    return {};
}

std::optional<GeoPoint> WaypointResolver::ResolvePosition(const std::string& name) {
    // Shares FindFix's lookup order, so both resolvers agree on every name.
    if (const std::optional<FixFound> fix = FindFix(name)) return fix->position;
    ReportUnknown(name);
    return std::nullopt;
}

std::optional<FixFound> WaypointResolver::FindFix(std::string_view name) const {
    if (const NamedFix* fix = FindNamed(name)) return FixFound{fix->position, fix->role};
    if (const std::optional<CoordinateFix> fix = ReadCoordinateFix(name)) return FixFound{FixPosition(*fix)};
    return std::nullopt;
}

void WaypointResolver::ReportUnknown(const std::string& name) {
    // The empty name is no fix at all: nothing to tell the controller.
    if (name.empty() || m_unidentified.contains(name)) return;
    // Past the limit a new name is neither stored nor reported, so the count stays at
    // kUnidentifiedLimit.
    if (UnidentifiedCount() >= kUnidentifiedLimit) return;
    m_unidentified.insert(name);
    m_reportUnknown(name);
}

}  // namespace skua
