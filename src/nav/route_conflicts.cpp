#include "route_conflicts.h"

#include <algorithm>

#include "minutes_of_day.h"

namespace skua {

namespace {

constexpr int kWithinMinutes = 9;  // "less than 10 minutes apart"

using Entries = std::vector<RouteEntry>;
using EntryIt = Entries::iterator;

bool RouteLess(const RouteEntry& a, const RouteEntry& b) { return a.Route() < b.Route(); }

// Entries of one route together, those without a time first, then by time.
bool RouteThenTime(const RouteEntry& a, const RouteEntry& b) {
    return std::tie(a.level, a.from, a.to, a.timed, a.minutes, a.slot) <
           std::tie(b.level, b.from, b.to, b.timed, b.minutes, b.slot);
}

// For each timed entry of one route, one conflict per other timed entry of the route whose
// time is under 10 minutes away.
void AddPartnersWithinTenMinutes(EntryIt first, EntryIt last, FlightStore& flights) {
    first = std::find_if(first, last, [](const RouteEntry& e) { return e.timed; });
    auto before = [](const RouteEntry& e, int minutes) { return e.minutes < minutes; };
    auto after = [](int minutes, const RouteEntry& e) { return minutes < e.minutes; };
    for (EntryIt e = first; e != last; ++e) {
        const EntryIt lo = std::lower_bound(first, last, e->minutes - kWithinMinutes, before);
        const EntryIt hi = std::upper_bound(first, last, e->minutes + kWithinMinutes, after);
        flights[e->slot].Conflicts += static_cast<int32_t>(hi - lo - 1);
    }
}

// Sorts the entries by route and time, then counts the timed partners on every route.
void CountTimedPartnersPerRoute(Entries& entries, FlightStore& flights) {
    std::sort(entries.begin(), entries.end(), RouteThenTime);
    for (EntryIt first = entries.begin(); first != entries.end();) {
        const EntryIt last = std::upper_bound(first, entries.end(), *first, RouteLess);
        AddPartnersWithinTenMinutes(first, last, flights);
        first = last;
    }
}

}  // namespace

void RouteConflicts::Count(FlightStore& flights) {
    CountSameEntry(flights);
    CountSameSegment(flights);
}

void RouteConflicts::CountSameEntry(FlightStore& flights) {
    m_entries.clear();
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = flights[slot];
        if (f.Flightnum.empty() || !f.Inbound || f.WPT1.empty()) continue;
        if (const std::optional<int> entryTime = MinutesOfDay(f.WPT1Z))
            m_entries.push_back({slot, f.FL, f.WPT1, {}, true, *entryTime});
    }
    CountTimedPartnersPerRoute(m_entries, flights);
}

void RouteConflicts::CountSameSegment(FlightStore& flights) {
    m_entries.clear();
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = flights[slot];
        if (f.Flightnum.empty() || f.WPT1.empty() || f.WPT2.empty()) continue;
        const std::optional<int> nextTime = MinutesOfDay(f.WPT2Z);
        m_entries.push_back({slot, f.FL, f.WPT1, f.WPT2, nextTime.has_value(), nextTime.value_or(0)});
    }
    CountTimedPartnersPerRoute(m_entries, flights);

    // Opposite direction: every flight on the reversed segment, whatever the times. A flight
    // whose two fixes are the same lies on its own reversed segment but is not its own partner.
    for (const RouteEntry& e : m_entries) {
        const RouteEntry reversed{e.slot, e.level, e.to, e.from};
        const auto [lo, hi] = std::equal_range(m_entries.begin(), m_entries.end(), reversed, RouteLess);
        flights[e.slot].Conflicts += static_cast<int32_t>(hi - lo) - (e.from == e.to ? 1 : 0);
    }
}

}  // namespace skua
