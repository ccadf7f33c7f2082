#include "oceanic_route_fill.h"

#include "core/text.h"
#include "nav/oceanic_route.h"

namespace skua {

namespace {

void FillIfEmpty(Control& box, const std::string& value) {
    if (box.text.empty()) box.text = value;
}

void SetDirection(ScreenModel& s, bool westbound) {
    s.opt1West.value = westbound ? 1 : 0;
    s.opt1East.value = westbound ? 0 : 1;
}

}  // namespace

void txtTrack_Change(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area) {
    ScreenModel& s = ctx.screen;
    if (ctx.state.EntryMode != EntryMode::New || !ctx.state.NATLoaded) return;
    if (!s.txtWPT1.text.empty() || !s.txtWPT2.text.empty()) return;
    const std::string letter = ToUpper(Trim(s.txtTrack.text));
    if (CharCount(letter) != 1) return;
    const std::optional<NATTrack> track = FindTrack(ctx.state.NATLines, letter);
    if (!track) return;
    const std::optional<OceanicRoute> route = TrackRoute(*track, fixes, area);
    if (!route) return;
    s.txtWPT1.text = route->entry;
    s.txtWPT2.text = route->next;
    s.txtWPT3.text = route->after;
    SetDirection(s, route->westbound);
}

void FillFromFlightPlan(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area) {
    ScreenModel& s = ctx.screen;
    // Before a track message is loaded the track lines are all empty: "NATx" then names
    // no points.
    const std::optional<OceanicRoute> route = FlightPlanRoute(s.txtFplan.text, fixes, area, ctx.state.NATLines);
    if (!route) {
        ctx.history.AddAndSelect("MESG/ " + ToUpper(s.txtFlightnum.text) + " ROUTE DOES NOT ENTER THE OCEANIC AREA");
        return;
    }
    FillIfEmpty(s.txtWPT1, route->entry);
    FillIfEmpty(s.txtWPT2, route->next);
    FillIfEmpty(s.txtWPT3, route->after);
    if (s.opt1West.value == 0 && s.opt1East.value == 0) SetDirection(s, route->westbound);
    FillIfEmpty(s.txtMach, route->mach);
    FillIfEmpty(s.txtTrack, route->track);
}

}  // namespace skua
