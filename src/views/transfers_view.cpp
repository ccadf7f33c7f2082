/*
 * Builds the transfers view's lines from the flight store and shows them. TransfersViewLines first
 * checks whether any scanned slot holds a flight in transfer. If none does, the view is the single
 * line kNoTransfers. Otherwise it walks the sections in order (pending, received, sent) and scans
 * every slot once per section. It writes a section's title, rule, heading and underline only
 * before its first flight, so an empty section prints nothing, and ListRows keeps each flight line
 * paired with its slot and flight.
 */
#include "transfers_view.h"

#include "list_columns.h"
#include "list_rows.h"
#include "core/view_area.h"

namespace skua {

namespace {

constexpr const char* kRule = "===============================================================";
constexpr const char* kUnderline = "-------  -----  ----  ----  ----  -----------------------------";
constexpr const char* kBlank = " ";

struct Section {
    HandoffState handoffState;
    const char* title;
    const char* heading;  // filled with blanks to the rule's 63 characters
    bool blankLinesAfter;
};

constexpr Section kSections[] = {
    {HandoffState::Pending, "PENDING TRANSFERS", "FLIGHT   WAYPT  ZULU  FLVL  MACH  PENDING FROM                 ", true},
    {HandoffState::Accepted, "RECEIVED TRANSFERS", "FLIGHT   WAYPT  ZULU  FLVL  MACH  RECEIVED FROM                ", true},
    {HandoffState::HandedOff, "SENT TRANSFERS", "FLIGHT   WAYPT  ZULU  FLVL  MACH  SENT TO                      ", false},
};

// A slot counts only when it holds a callsign and its handoff state is anything but Own, so an
// empty slot is skipped whatever its state.
bool InTransfer(const FlightSlot& f) { return !f.Flightnum.empty() && f.HandoffState != HandoffState::Own; }

}  // namespace

std::string TransferLine(const FlightSlot& f) {
    std::string line;
    // Reserves room for the fixed columns plus the two free texts; a longer line only grows the
    // string.
    line.reserve(48 + f.HandoffFacility.size() + f.Notes.size());
    AppendTextColumn(line, f.Flightnum, 8);
    line += ' ';
    AppendRouteColumns(line, f);
    line += "  ";
    line += f.HandoffFacility;
    line += ' ';
    line += f.Notes;
    return line;
}

std::vector<std::string> TransfersViewLines(const FlightStore& flights, LineFlights* lineFlights) {
    ListRows rows(lineFlights);
    bool any = false;
    // Stops at the first flight in transfer; this scan only decides between the empty message and
    // the sections.
    for (int slot = 0; slot < kScannedSlots && !any; ++slot) any = InTransfer(flights[slot]);
    if (!any) {
        rows.Add(kNoTransfers);
        return rows.TakeLines();
    }

    for (const Section& section : kSections) {
        const size_t start = rows.Size();
        for (int slot = 0; slot < kScannedSlots; ++slot) {
            const FlightSlot& f = flights[slot];
            if (!InTransfer(f) || f.HandoffState != section.handoffState) continue;
            // The size still equal to start means this is the section's first matching flight, so
            // the four header lines go in once, just above it.
            if (rows.Size() == start)
                for (const char* line : {section.title, kRule, section.heading, kUnderline}) rows.Add(line);
            rows.Add(TransferLine(f), slot, f);
        }
        // Two blank lines follow a section that printed something; the sent section, which comes
        // last, gets none.
        if (rows.Size() > start && section.blankLinesAfter)
            for (const char* line : {kBlank, kBlank}) rows.Add(line);
    }
    return rows.TakeLines();
}

void cmdViewTransfers_Click(StationContext& ctx) {
    ShowInViewArea(ctx.screen, ctx.screen.listTransfers);
    FillList(ctx.screen.listTransfers, ctx.flights, TransfersViewLines);
}

}  // namespace skua
