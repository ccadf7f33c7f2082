// Storing a new clearance from the flight form.
#include "clearance_entry.h"

#include "core/text.h"
#include "core/zulu.h"
#include "flight_event.h"
#include "form_checks.h"
#include "form_fields.h"
#include "form_notice.h"
#include "nav/dme.h"
#include "nav/estimate.h"

namespace skua {

namespace {

// A true airspeed typed as "T480" becomes a Mach number at the flight's level ("83"), put
// back into the box so the controller sees it. Only an upper-case "T", and only with a level
// and a speed above 0; anything else stays as typed.
void ConvertTrueAirspeed(Control& txtMach, const std::string& FL) {
    if (!txtMach.text.starts_with('T') || FL.empty()) return;
    const double knots = LeadingNumber(Mid(txtMach.text, 1));
    if (knots <= 0) return;
    if (const std::optional<int> mach = KnotsToMach(FL, knots)) txtMach.text = std::to_string(*mach);
}

std::string ClearanceLine(const std::string& zulu, const FlightSlot& f) {
    const std::string start = zulu + " NEW/ " + f.Flightnum + " " + f.WPT1 + " @ " + f.WPT1Z;
    if (f.Inbound) return start + " " + f.FL + " " + f.Mach + " INBOUND";
    return start + " F" + f.FL + " M" + f.Mach + " / EST " + f.WPT2 + " AT " + f.WPT2Z + " /NEXT " + f.WPT3;
}

}  // namespace

void cmdNewFlightPlan_Click(StationContext& ctx, WaypointResolver& resolver) {
    ScreenModel& s = ctx.screen;
    if (s.txtFlightnum.text.empty()) {
        ShowFormNotice(ctx, "nothing to do - no flight number");
        return;
    }
    const std::string callsign = FormFlightnum(s.txtFlightnum.text);
    if (const std::optional<int> taken = ctx.flights.FindSlotByCallsign(callsign)) {
        ShowFormNotice(ctx, "UNABLE DUPLICATE ENTRY: " + ctx.flights[*taken].Flightnum);
        return;
    }
    if (!TimeBoxesHoldTimes(s, ctx.history)) return;
    ctx.state.EntryMode = EntryMode::None;
    const std::optional<int> slot = ctx.flights.FirstFreeSlot();
    if (!slot) {
        ShowFormNotice(ctx, kFlightTableFull);
        return;
    }
    SetFormSlot(ctx.state, s.lblSequence, *slot);
    // The slot prepared by "NEW" may have been taken meanwhile (a handoff received while
    // the controller typed); a slot freed from the flight form keeps its transfer state.
    ctx.flights.ClearSlot(*slot);
    FlightSlot& f = ctx.flights[*slot];

    f.Flightnum = callsign;
    f.WPT1 = FormWPT1(s.txtWPT1.text);
    f.WPT1Z = FormWPT1Z(s.txtWPT1Z.text);
    f.FL = FormAsTyped(s.txtFL.text);
    ConvertTrueAirspeed(s.txtMach, f.FL);
    f.Mach = FormAsTyped(s.txtMach.text);
    f.WPT2 = FormWPT2(s.txtWPT2.text);
    f.WPT2Z = FormAsTyped(s.txtWPT2Z.text);
    if (f.WPT2Z.empty()) f.WPT2Z = EstimateZulu(resolver, ctx.ports.clock, f.WPT1, f.WPT1Z, f.WPT2, f.FL, f.Mach);
    f.WPT3 = FormWPT3(s.txtWPT3.text);
    StoreDescriptiveFields(s, f);
    s.lblFrame1.text = f.Flightnum;
    f.EastWest = s.opt1West.value != 0 ? Direction::West : Direction::East;

    RecordFlightEvent(ctx, ClearanceLine(FormatHHNN(ZuluNow(ctx.ports.clock)), f));
    CheckLevelAndMach(f, ctx.history);
}

}  // namespace skua
