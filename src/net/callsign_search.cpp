/*
 * Looks a callsign up through the service host and fills the flight form from the reply. The
 * Search button and the double-click on the plot both go through StartSearch, which stores in the
 * window state where the search began. adlSearch_Finished reads that flag when the answer comes,
 * to choose between a dialog and a history line. For a form in new-entry mode, it also runs the
 * oceanic route fill after the text fields are set.
 */
#include "callsign_search.h"

#include <cstdio>

#include "core/record_layout.h"
#include "core/reply_text.h"
#include "core/text.h"
#include "wire/service_protocol.h"
#include "wire/split.h"
#include "ops/clearance_entry.h"
#include "ops/oceanic_route_fill.h"
#include "service_reply.h"
#include "service_request.h"

namespace skua {

namespace {

constexpr const char* kTitle = "VATSIM Search";
// A flight plan's field in a form box: long routes fit, a hostile megabyte does not.
constexpr size_t kFormFieldBytes = 4096;

// Every text field of the reply passes through here, so no reply field can fill a form box beyond
// kFormFieldBytes.
std::string FormText(std::string_view field) { return ClipForDisplay(field, kFormFieldBytes); }

void StartSearch(StationContext& ctx, ctl_AsyncDownload& adlSearch, const std::string& callsign, bool fromPlot) {
    // The flag is read by adlSearch_Finished when the answer arrives; a second search started
    // meanwhile overwrites it for both.
    ctx.state.SearchFromPlot = fromPlot;
    // Only the query is upper-cased; the form keeps the callsign as it was typed.
    adlSearch.Download(ServiceRequestUrl(ctx.settings, scripts::kSearch, {{query_keys::kCallsign, ToUpper(callsign)}}));
}

}  // namespace

void cmdCallsignQuery_Click(StationContext& ctx, ctl_AsyncDownload& adlSearch) {
    const std::string& callsign = ctx.screen.txtFlightnum.text;
    if (callsign.empty()) {
        ctx.ports.dialogs.Ask(
            {"To search for an aircraft, enter the callsign in the FLIGHT NUM field, then click on Search", kTitle,
             DialogButtons::Ok, DialogIcon::Stop});
        return;
    }
    const DialogAnswer answer = ctx.ports.dialogs.Ask(
        {"Search for " + callsign + " on VATSIM?", kTitle, DialogButtons::OkCancel, DialogIcon::Question});
    if (answer == DialogAnswer::Cancel) return;
    StartSearch(ctx, adlSearch, callsign, false);
}

void NoClearanceCross_DblClick(StationContext& ctx, ctl_AsyncDownload& adlSearch, const std::string& callsign) {
    // cmdNew_Click may refuse to open a new entry, so the entry mode is checked afterwards rather
    // than assumed.
    cmdNew_Click(ctx);
    if (ctx.state.EntryMode != EntryMode::New) return;  // the table is full, and the controller was told
    ctx.screen.txtFlightnum.text = callsign;
    StartSearch(ctx, adlSearch, callsign, true);
}

void adlSearch_Finished(StationContext& ctx, const AsyncProperty& prop, const WaypointResolver& fixes,
                        const OceanicArea& area) {
    if (prop.StatusCode != DownloadStatus::Complete) return;
    ScreenModel& s = ctx.screen;
    const std::string text = ReplyText(prop.Value);
    const std::optional<SearchReply> found = ReadSearchReply(text);
    if (!found) {
        // A reply that ReadSearchReply cannot read counts as not found, and the form is left
        // untouched.
        ctx.history.AddAndSelect("MESG/ " + ToUpper(s.txtFlightnum.text) + " not found on VATSIM");
        return;
    }
    const SearchReply& plan = *found;
    s.txtFplan.text = FormText(plan[SearchField::Route]);
    s.txtOrigDest.text = FormText(plan[SearchField::OrigDest]);
    s.txtEQPT.text = FormText(EquipmentFromPlan(plan[SearchField::Equipment]));
    s.txtNotes.text = FormText(plan[SearchField::Remarks]);
    s.txtFL.text = LevelFromAltitude(plan[SearchField::AltitudeFt]);
    if (ctx.state.EntryMode == EntryMode::New) FillFromFlightPlan(ctx, fixes, area);
    const std::string place = Trim(plan[SearchField::LocatedIn]);
    // A place that is only a line break ends the handling with the form filled but no location
    // shown.
    if (place == "\r\n") return;
    // The message is clipped to kMessageBytes before it goes to either the history or the dialog.
    const std::string located = ClipForDisplay("Located in " + place, kMessageBytes);
    if (ctx.state.SearchFromPlot)
        // One line of the history: the line break the place may end in is left out.
        ctx.history.AddAndSelect("MESG/ " + ToUpper(s.txtFlightnum.text) + " " +
                                 Trim(ReplaceAll(ReplaceAll(located, "\r", ""), "\n", "")));
    else
        ctx.ports.dialogs.Ask({located, kAppTitle, DialogButtons::Ok, DialogIcon::None});
}

std::string EquipmentFromPlan(std::string_view field) {
    const std::vector<std::string_view> parts = SplitAll(field, "/");
    switch (parts.size()) {
        // Worked cases: "B744/L" has two parts and gives "B744". "H/B744/L" has three parts; its
        // first part is not four characters long, so it gives "B744". "B744/H/L" gives its
        // four-character first part. "X/B744/Y/Z" has four parts and gives "B744".
        case 2:
            return std::string(parts[0]);
        case 3:
            return std::string(CharCount(parts[0]) == 4 ? parts[0] : parts[1]);
        case 4:
            return std::string(parts[1]);
        default:
            return std::string(field);
    }
}

std::string LevelFromAltitude(std::string_view field) {
    char text[32];
    // The altitude is divided by 100, and %.15g prints it without trailing zeros. "35000" gives
    // 350 and prints "350". "35050" gives "350.5". The 32-byte buffer holds any %.15g form of a
    // double.
    std::snprintf(text, sizeof text, "%.15g", LeadingNumber(field) / 100.0);
    return text;
}

}  // namespace skua
