/*
 * Shows a stored flight in the flight form so the controller can take its position report. The two
 * lookup functions check a slot against a callsign and then call ShowFlight. ShowFlight puts the
 * stored route into the labels above empty route boxes and the descriptive fields into their
 * boxes. It then sets the banner, the form's slot and the focus, and keeps a HandoffRecord of the
 * flight.
 */
#include "open_flight.h"

#include "form_checks.h"
#include "form_fields.h"
#include "handoff_record.h"

namespace skua {

namespace {

void ShowFlight(StationContext& ctx, int slot) {
    ScreenModel& s = ctx.screen;
    const FlightSlot& f = ctx.flights[slot];

    s.picPlot.visible = false;
    s.Frame1.visible = true;
    s.Frame2.visible = false;

    s.lblFrame1.text = f.Flightnum;
    s.txtFlightnum.enabled = false;
    s.txtFlightnum.text = f.Flightnum;

    // The route boxes start empty for the report; the stored values go into the labels. Clicking a
    // label copies its value into its box.
    for (Control* box : {&s.txtWPT1, &s.txtWPT1Z, &s.txtFL, &s.txtMach, &s.txtWPT2, &s.txtWPT2Z, &s.txtWPT3})
        box->text = "";
    UnmarkTimeBoxes(s);
    s.lblWPT1.text = f.WPT1;
    s.lblWPT1Z.text = f.WPT1Z;
    s.lblFL.text = f.FL;
    s.lblMach.text = f.Mach;
    s.lblWPT2.text = f.WPT2;
    s.lblWPT2Z.text = f.WPT2Z;
    s.lblWPT3.text = f.WPT3;

    s.txtOrigDest.text = f.OrigDest;
    s.txtTrack.text = f.Track;
    s.txtSELCAL.text = f.SELCAL;
    s.chkInbound.value = f.Inbound ? 1 : 0;
    s.txtFplan.text = f.Fplan;
    s.txtNotes.text = f.Notes;
    s.txtEQPT.text = f.EQPT;
    s.opt1West.value = f.EastWest == Direction::West ? 1 : 0;
    s.opt1East.value = f.EastWest == Direction::East ? 1 : 0;

    ShowHandoffBanner(s.lblHandoffData, f);
    SetFormSlot(ctx.state, s.lblSequence, slot);
    s.SetFocus(s.txtWPT1);
    s.cmdPositionReport.visible = true;
    s.BringToFront(s.cmdPositionReport);
    // Taken last, from the flight as stored when the form opens.
    ctx.state.HandoffRecord = HandoffRecord(f);
}

}  // namespace

void ShowHandoffBanner(Control& banner, const FlightSlot& f) {
    banner.text = "";
    if (f.HandoffState == HandoffState::Pending) {
        banner.text = "ACCEPT " + f.HandoffFacility;
        banner.back = Colour::FromRgb(kAcceptBannerBack);
        banner.fore = Colour::FromRgb(kAcceptBannerText);
    } else if (f.HandoffState == HandoffState::HandedOff) {
        banner.text = "Handoff Sent: " + f.HandoffFacility;
        banner.back = Colour::ButtonFace();
        banner.fore = Colour::FromRgb(0x000000);
    }
    // States 0 and 2 leave the colours as they were last set.
}

void OpenListedFlight(StationContext& ctx, const std::optional<ListedFlight>& listed) {
    ctx.state.EntryMode = EntryMode::Edit;
    // The slot is checked against kScannedSlots before it indexes the table.
    if (!listed || listed->slot < 0 || listed->slot >= kScannedSlots) return;
    // An empty stored callsign never matches, so a free slot never opens even when the listed
    // callsign is empty too.
    const std::string& held = ctx.flights[listed->slot].Flightnum;
    if (!held.empty() && held == listed->callsign) ShowFlight(ctx, listed->slot);
}

void OpenFlight(StationContext& ctx, const std::string& callsign) {
    ctx.state.EntryMode = EntryMode::Edit;
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (!ctx.flights[slot].Flightnum.empty() && ctx.flights[slot].Flightnum == callsign) ShowFlight(ctx, slot);
}

}  // namespace skua
