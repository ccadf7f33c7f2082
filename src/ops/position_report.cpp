/*
 * Applies a controller's position report to the flight shown in the form. The OK command first
 * checks the time boxes and confirms the form's slot still holds the form's callsign. It then
 * writes each typed box through its field rule, remakes the next point's estimate when needed,
 * records the report line and checks level and Mach.
 */
#include "position_report.h"

#include <optional>

#include "core/field_text.h"
#include "core/text.h"
#include "core/zulu.h"
#include "flight_event.h"
#include "form_checks.h"
#include "form_fields.h"
#include "nav/estimate.h"

namespace skua {

namespace {

constexpr std::string_view kClearField = "/";

// An empty box leaves the field, "/" clears it, anything else is stored by the field's rule.
void ReportField(std::string& field, std::string_view typed, std::string (*rule)(std::string_view)) {
    if (typed.empty()) return;
    // Only a lone "/" clears the field; " /" goes to the field's rule.
    field = typed == kClearField ? std::string() : rule(typed);
}

// The form's slot, while it still holds the form's flight.
std::optional<int> ReportedSlot(const WindowState& state, const FlightStore& flights, const Control& txtFlightnum) {
    const int slot = state.ViewSlot;
    if (slot < 0 || slot >= kScannedSlots) return std::nullopt;
    // Compared with the callsign box, which ShowFlight fills and disables in edit mode.
    if (!flights.IsOccupied(slot) || flights[slot].Flightnum != txtFlightnum.text) return std::nullopt;
    return slot;
}

}  // namespace

std::string ReportFL(std::string_view typed) { return StorableText(Left(Trim(typed), 3)); }
std::string ReportMach(std::string_view typed) { return StorableText(Trim(typed)); }

void ApplyReport(const ScreenModel& s, FlightSlot& f) {
    ReportField(f.WPT1, s.txtWPT1.text, FormWPT1);
    ReportField(f.WPT1Z, s.txtWPT1Z.text, FormWPT1Z);
    ReportField(f.WPT2, s.txtWPT2.text, FormWPT2);
    ReportField(f.WPT2Z, s.txtWPT2Z.text, FormAsTyped);
    ReportField(f.WPT3, s.txtWPT3.text, FormWPT3);
    ReportField(f.FL, s.txtFL.text, ReportFL);
    ReportField(f.Mach, s.txtMach.text, ReportMach);
    StoreDescriptiveFields(s, f);
}

std::string ReportLine(const std::string& zulu, const FlightSlot& f, ReportedBy by) {
    return zulu + (by == ReportedBy::Controller ? " OPR/ " : " APR/ ") + f.Flightnum + " " + f.WPT1 + " AT " + f.WPT1Z + " F" + f.FL + " M" + f.Mach + " / EST " +
           f.WPT2 + " AT " + f.WPT2Z + " /NEXT " + f.WPT3;
}

void cmdPositionReport_Click(StationContext& ctx, WaypointResolver& resolver) {
    if (!TimeBoxesHoldTimes(ctx.screen, ctx.history)) return;
    // A failed time check returns earlier and keeps the edit mode; from here on, even a report
    // that cannot be stored ends it.
    ctx.state.EntryMode = EntryMode::None;
    const std::optional<int> slot = ReportedSlot(ctx.state, ctx.flights, ctx.screen.txtFlightnum);
    if (!slot) {
        ctx.history.AddAndSelect("MESG/ " + ctx.screen.txtFlightnum.text +
                                 " is no longer in the flight table, report not stored");
        ctx.showAfter = ShowAfter::MainList;
        return;
    }
    FlightSlot& f = ctx.flights[*slot];
    // Copied before ApplyReport overwrites the field.
    const std::string nextPoint = f.WPT2;
    ApplyReport(ctx.screen, f);
    // The estimate belongs to the next point: a report that moves the flight on to another
    // without a typed estimate has it worked out afresh.
    if (f.WPT2 != nextPoint && ctx.screen.txtWPT2Z.text.empty()) f.WPT2Z.clear();
    // For example, the next point was 5040 with estimate 1408. The report types 5040 as WPT1 and
    // 5050 as WPT2, with no WPT2Z. WPT2Z is cleared above and then estimated from WPT1, WPT1Z, FL
    // and Mach.
    if (f.WPT2Z.empty())
        f.WPT2Z = EstimateZulu(resolver, ctx.ports.clock, f.WPT1, f.WPT1Z, f.WPT2, f.FL, f.Mach);

    // Built after the estimate, so the line carries the new EST time.
    RecordFlightEvent(ctx, ReportLine(FormatHHNN(ZuluNow(ctx.ports.clock)), f, ReportedBy::Controller));
    // The check uses the stored values as the report left them.
    CheckLevelAndMach(f, ctx.history);
}

}  // namespace skua
