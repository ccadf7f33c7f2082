#include "flight_lists.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/text.h"
#include "core/zulu.h"
#include "flight_line.h"
#include "list_columns.h"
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

}  // namespace

std::vector<std::string> MainListLines(const FlightStore& flights) {
    std::array<int8_t, kScannedSlots> place;
    int listed = 0;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        place[slot] = flights.IsHeld(slot) ? MainListPlace(flights[slot]) : kNotListed;
        if (place[slot] != kNotListed) ++listed;
    }

    std::vector<std::string> lines;
    lines.reserve(listed + kLevelGroups + 4);
    lines.emplace_back(kListHeader);
    for (int8_t group = 0; group < kLevelGroups; ++group) {
        const size_t before = lines.size();
        for (int slot = 0; slot < kScannedSlots; ++slot)
            if (place[slot] == group) lines.push_back(FlightLine(flights[slot], kUnknownDirectionInLevelGroup));
        if (lines.size() > before) lines.emplace_back(kLevelGroupSeparator);
    }
    lines.emplace_back(kLowerSectionDivider);
    lines.emplace_back(" ");
    const size_t before = lines.size();
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (place[slot] == kLowerSection) lines.push_back(FlightLine(flights[slot], kUnknownDirectionElsewhere));
    if (lines.size() > before) lines.emplace_back(kLowerSectionEnd);
    return lines;
}

std::vector<std::string> AlphaListLines(const FlightStore& flights) {
    std::vector<std::string> lines;
    lines.reserve(kScannedSlots + 1);
    lines.emplace_back(kListHeader);
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (flights.IsHeld(slot)) lines.push_back(FlightLine(flights[slot], kUnknownDirectionElsewhere));
    return lines;
}

std::vector<std::string> TimeListLines(const FlightStore& flights) {
    std::vector<std::string> lines;
    lines.reserve(kScannedSlots);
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
        if (f.Inbound == 1) {
            line += '/';
            if (IsMissingValue(f.FL)) line += "FL?";
            else AppendNumberColumn(line, "", f.FL, 3);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// "1234 CYMON F350 TST456": the fields as stored, not filled to width. A missing time or
// point shows as dashes so that the callsign stays the fourth word, which opens the flight.
std::vector<std::string> InboundListLines(const FlightStore& flights) {
    std::vector<std::string> lines;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot) || flights[slot].Inbound != 1) continue;
        const FlightSlot& f = flights[slot];
        std::string line = IsMissingValue(f.WPT1Z) ? "----" : f.WPT1Z;
        line += ' ';
        line += IsMissingValue(f.WPT1) ? "-----" : f.WPT1;
        line += " F";
        line += f.FL;
        line += ' ';
        line += f.Flightnum;
        lines.push_back(std::move(line));
    }
    return lines;
}

void cmdList_Click(StationContext& ctx) {
    ShowInViewArea(ctx.screen, ctx.screen.List1);
    ctx.screen.List1.SetLines(MainListLines(ctx.flights));
}

void cmdViewAlpha_Click(StationContext& ctx) {
    ShowInViewArea(ctx.screen, ctx.screen.List1Alpha);
    ctx.screen.List1Alpha.SetLines(AlphaListLines(ctx.flights));
}

void RefreshTimeList(StationContext& ctx) {
    ListControl& list = ctx.screen.ListbyTime;
    list.SetLines(TimeListLines(ctx.flights));
    const DateTime zulu = ZuluNow(ctx.ports.clock);
    const double now = zulu.hour * 100 + zulu.minute;
    for (int k = 0; k < static_cast<int>(list.lines.size()); ++k)
        if (now >= std::round(LeadingNumber(GetField(list.lines[k], 1, " ")))) list.SetHighlighted(k, true);
    list.SetCurrent(-1);
}

void RefreshInboundList(StationContext& ctx) { ctx.screen.ListInBound.SetLines(InboundListLines(ctx.flights)); }

}  // namespace skua
