// The flight form's commands that need no fix lookup: opening it for a new flight,
// closing it, and the caption-label shortcuts.
#include "clearance_entry.h"
#include "form_checks.h"
#include "form_fields.h"
#include "form_notice.h"
#include "core/view_area.h"

namespace skua {

void cmdNew_Click(StationContext& ctx) {
    const std::optional<int> slot = ctx.flights.FirstFreeSlot();
    if (!slot) {
        ShowFormNotice(ctx, kFlightTableFull);
        return;
    }
    ScreenModel& s = ctx.screen;
    s.Frame1.visible = true;
    s.BringToFront(s.Frame1);
    s.Frame2.visible = false;
    s.picPlot.visible = false;
    s.txtNATS.visible = false;
    s.txtFlightnum.enabled = true;
    ctx.state.EntryMode = EntryMode::New;
    s.cmdPositionReport.visible = false;

    SetFormSlot(ctx.state, s.lblSequence, *slot);
    ctx.flights.ClearSlot(*slot);

    s.lblFrame1.text = " NEW / OCEANIC ";
    UnmarkTimeBoxes(s);
    for (Control* box : {&s.txtFlightnum, &s.txtWPT1, &s.txtWPT1Z, &s.txtFL, &s.txtMach, &s.txtWPT2, &s.txtWPT2Z,
                         &s.txtWPT3, &s.txtOrigDest, &s.txtTrack, &s.txtSELCAL, &s.txtFplan, &s.txtNotes, &s.txtEQPT})
        box->text = "";
    s.chkInbound.value = 0;
    for (Control* label : {&s.lblWPT1, &s.lblWPT1Z, &s.lblFL, &s.lblMach, &s.lblWPT2, &s.lblWPT2Z, &s.lblWPT3})
        label->text = "^";
    s.opt1West.value = 0;
    s.opt1East.value = 0;
    // A new flight is in no transfer: the banner of the flight opened before ("ACCEPT ...")
    // must not read as if it were the new flight's.
    s.lblHandoffData.text = "";
    s.SetFocus(s.txtFlightnum);
}

void cmdCancelNewFlightPlan_Click(StationContext& ctx) { ShowInViewArea(ctx.screen, ctx.screen.List1); }

void lblWPT1_Click(StationContext& ctx) { ctx.screen.txtWPT1.text = ctx.screen.lblWPT1.text; }

void lblWPT1Z_Click(StationContext& ctx) {
    ScreenModel& s = ctx.screen;
    s.txtWPT1.text = s.lblWPT2.text;
    s.txtWPT2.text = s.lblWPT3.text;
    s.SetFocus(s.txtWPT1Z);
}

}  // namespace skua
