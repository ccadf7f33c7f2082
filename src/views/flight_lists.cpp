#include "flight_lists.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/text.h"
#include "core/zulu.h"
#include "flight_line.h"
#include "list_columns.h"
#include "list_rows.h"
#include "core/view_area.h"

namespace skua {

namespace {

constexpr int kLevelStep = 10;
constexpr int kLevelGroups = (kHighestTrackLevel - kLowestTrackLevel) / kLevelStep + 1;  // 410 .. 290
constexpr int8_t kNotListed = -1;
constexpr int8_t kLowerSection = kLevelGroups;

// Where the main list shows a held flight: the index of its level group (0 for 410 down
// to 12 for 290), the lower section (no level, a level outside 290..410, or a random
// route), or nowhere (a level inside 290..410 that is not a multiple of ten, e.g. 355).
// Any level text is read as a number: a text without one reads as 0 and goes below.
int8_t MainListPlace(const FlightSlot& f) {
    if (f.FL.empty() || ToUpper(f.Track) == "RR") return kLowerSection;
    const double level = std::floor(LeadingNumber(f.FL));
    if (level < kLowestTrackLevel || level > kHighestTrackLevel) return kLowerSection;
    const int whole = static_cast<int>(level);
    if (whole % kLevelStep != 0) return kNotListed;
    return static_cast<int8_t>((kHighestTrackLevel - whole) / kLevelStep);
}

// The time a flight's line of the time list shows, as a number: its stored time read as
// the column shows it, blanks dropped and rounded to a whole minute.
double ListedTime(const FlightSlot& f) { return std::round(LeadingNumber(ShownTime(f))); }

// Highlights the lines of the time list whose flights' times the Zulu time has reached.
void HighlightPassedTimes(ListControl& list, const FlightStore& flights, const DateTime& zulu) {
    const double now = zulu.hour * 100 + zulu.minute;
    for (int k = 0; k < static_cast<int>(list.flights.size()); ++k)
        if (now >= ListedTime(flights[list.flights[k]->slot])) list.SetHighlighted(k, true);
}

}  // namespace

std::vector<std::string> MainListLines(const FlightStore& flights, LineFlights* lineFlights) {
    std::array<int8_t, kScannedSlots> place;
    int listed = 0;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        place[slot] = flights.IsHeld(slot) ? MainListPlace(flights[slot]) : kNotListed;
        if (place[slot] != kNotListed) ++listed;
    }

    ListRows rows(lineFlights);
    rows.Reserve(listed + kLevelGroups + 4);
    rows.Add(kListHeader);
    for (int8_t group = 0; group < kLevelGroups; ++group) {
        const size_t before = rows.Size();
        for (int slot = 0; slot < kScannedSlots; ++slot)
            if (place[slot] == group)
                rows.Add(FlightLine(flights[slot], kUnknownDirectionInLevelGroup), slot, flights[slot]);
        if (rows.Size() > before) rows.Add(kLevelGroupSeparator);
    }
    rows.Add(kLowerSectionDivider);
    rows.Add(" ");
    const size_t before = rows.Size();
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (place[slot] == kLowerSection) rows.Add(FlightLine(flights[slot], kUnknownDirectionElsewhere), slot, flights[slot]);
    if (rows.Size() > before) rows.Add(kLowerSectionEnd);
    return rows.TakeLines();
}

std::vector<std::string> AlphaListLines(const FlightStore& flights, LineFlights* lineFlights) {
    ListRows rows(lineFlights);
    rows.Reserve(kScannedSlots + 1);
    rows.Add(kListHeader);
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (flights.IsHeld(slot)) rows.Add(FlightLine(flights[slot], kUnknownDirectionElsewhere), slot, flights[slot]);
    return rows.TakeLines();
}

std::vector<std::string> TimeListLines(const FlightStore& flights, LineFlights* lineFlights) {
    ListRows rows(lineFlights);
    rows.Reserve(kScannedSlots);
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot)) continue;
        const FlightSlot& f = flights[slot];
        if (IsMissingValue(ShownTime(f))) continue;
        std::string line;
        line.reserve(32);
        AppendNumberColumn(line, "", ShownTime(f), 4);
        line += "  ";
        AppendTextColumn(line, f.Flightnum, 8);
        line += "  ";
        AppendTextColumn(line, ShownWaypoint(f), 5);
        if (f.Inbound) {
            line += '/';
            if (IsMissingValue(f.FL)) line += "FL?";
            else AppendNumberColumn(line, "", f.FL, 3);
        }
        rows.Add(std::move(line), slot, f);
    }
    return rows.TakeLines();
}

// "1234 CYMON F350 TST456": the fields as stored, not filled to width. A missing time or
// point shows as dashes so that the columns stay in place.
std::vector<std::string> InboundListLines(const FlightStore& flights, LineFlights* lineFlights) {
    ListRows rows(lineFlights);
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot) || !flights[slot].Inbound) continue;
        const FlightSlot& f = flights[slot];
        std::string line = IsMissingValue(f.WPT1Z) ? "----" : f.WPT1Z;
        line += ' ';
        line += IsMissingValue(f.WPT1) ? "-----" : f.WPT1;
        line += " F";
        line += f.FL;
        line += ' ';
        line += f.Flightnum;
        rows.Add(std::move(line), slot, f);
    }
    return rows.TakeLines();
}

void cmdList_Click(StationContext& ctx) {
    ShowInViewArea(ctx.screen, ctx.screen.List1);
    FillList(ctx.screen.List1, ctx.flights, MainListLines);
}

void cmdViewAlpha_Click(StationContext& ctx) {
    ShowInViewArea(ctx.screen, ctx.screen.List1Alpha);
    FillList(ctx.screen.List1Alpha, ctx.flights, AlphaListLines);
}

void RefreshFlaggedLists(StationContext& ctx) {
    const auto rebuild = [&](ListControl& list, ListBuilder build) {
        const std::optional<ListedFlight> chosen = list.CurrentFlight();
        const int current = list.current;
        FillList(list, ctx.flights, build);
        // The current line stays on its flight; a line naming no flight stays in its place.
        int kept = chosen ? -1 : current;
        for (int i = 0; chosen && i < static_cast<int>(list.flights.size()); ++i) {
            const std::optional<ListedFlight>& row = list.flights[i];
            if (row && row->slot == chosen->slot && row->callsign == chosen->callsign) kept = i;
        }
        list.SetCurrent(kept);
    };
    rebuild(ctx.screen.List1, MainListLines);
    rebuild(ctx.screen.List1Alpha, AlphaListLines);
}

void RefreshTimeList(StationContext& ctx) {
    ListControl& list = ctx.screen.ListbyTime;
    FillList(list, ctx.flights, TimeListLines);
    HighlightPassedTimes(list, ctx.flights, ZuluNow(ctx.ports.clock));
    list.SetCurrent(-1);
}

void RefreshInboundList(StationContext& ctx) {
    FillList(ctx.screen.ListInBound, ctx.flights, InboundListLines);
}

}  // namespace skua
