/*
 * Fills a new flight's oceanic route boxes from one of two sources: a published track letter, or
 * the route in its flight plan. Both paths read the route into an OceanicRoute and hand it to
 * FillRoute. FillRoute writes only into boxes that are still empty, so anything the controller has
 * already typed stays.
 */
#include "oceanic_route_fill.h"

#include "core/text.h"
#include "nav/oceanic_route.h"
#include "nav/route_words.h"

namespace skua {

namespace {

void FillIfEmpty(Control& box, const std::string& value) {
    if (box.text.empty()) box.text = value;
}

// The entry point and the two after it into the route boxes still empty, and the direction
// when neither button is chosen yet.
void FillRoute(ScreenModel& s, const OceanicRoute& route) {
    const std::vector<std::string> points = route.FromEntry(3);
    Control* boxes[] = {&s.txtWPT1, &s.txtWPT2, &s.txtWPT3};
    // The loop runs over the points returned, so a route with fewer than three points leaves the
    // later boxes as they are.
    for (size_t i = 0; i < points.size(); ++i) FillIfEmpty(*boxes[i], points[i]);
    // A route of unknown direction leaves the buttons alone, and so does a button the controller
    // already chose.
    if (route.westbound && s.opt1West.value == 0 && s.opt1East.value == 0) {
        s.opt1West.value = *route.westbound ? 1 : 0;
        s.opt1East.value = *route.westbound ? 0 : 1;
    }
}

}  // namespace

void txtTrack_Change(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area) {
    ScreenModel& s = ctx.screen;
    if (ctx.state.EntryMode != EntryMode::New || !ctx.state.NATLoaded) return;
    // Once the second route box holds text, a later change of the letter fills nothing.
    if (!s.txtWPT2.text.empty()) return;
    const std::string letter = ToUpper(Trim(s.txtTrack.text));
    // Exactly one character after trimming and upper-casing: "a " passes as "A", "AB" is ignored.
    if (CharCount(letter) != 1) return;
    const std::optional<NATTrack> track = FindTrack(ctx.state.NATLines, letter);
    if (!track) return;
    FillRoute(s, ReadTrackRoute(track->points, fixes, area));
}

void FillFromFlightPlan(StationContext& ctx, const WaypointResolver& fixes, const OceanicArea& area) {
    ScreenModel& s = ctx.screen;
    const std::string callsign = ToUpper(s.txtFlightnum.text);
    if (RouteWords(s.txtFplan.text).empty()) {
        ctx.history.AddAndSelect("MESG/ " + callsign + " HAS NO FLIGHT PLAN");
        return;
    }
    // Without a loaded track message, an empty set of tracks is passed in its place.
    const LoadedTracks tracks = ctx.state.NATLoaded ? LoadedTracks(ctx.state.NATLines) : LoadedTracks();
    const OceanicRoute route = ReadFlightPlanRoute(s.txtFplan.text, fixes, area, tracks);
    if (!route.track.empty()) FillIfEmpty(s.txtTrack, route.track);
    // A track that is not loaded is reported in place of the no-entry message. For example, a plan
    // naming track "A" that is missing from the loaded set puts "A" in the track box, says "TRACK
    // A NOT LOADED", and then stops at 113 when there is no entry.
    if (!route.track.empty() && !route.trackLoaded)
        ctx.history.AddAndSelect("MESG/ " + callsign + " TRACK " + route.track + " NOT LOADED");
    else if (!route.entry)
        ctx.history.AddAndSelect("MESG/ " + callsign + " ROUTE DOES NOT ENTER THE OCEANIC AREA");
    if (!route.entry) return;
    FillRoute(s, route);
    FillIfEmpty(s.txtMach, route.mach);
}

}  // namespace skua
