/*
 * Flips the overlay item's value between 0 and 1 and writes the new state to the history.
 */
#include "nat_display.h"

namespace skua {

void mnuNATSFDDDisplay_Click(StationContext& ctx) {
    Control& item = ctx.screen.mnuNATSFDDDisplay;
    item.value = item.value == 0 ? 1 : 0;
    ctx.history.AddAndSelect(item.value ? "MESG/ NAT graphical display is on" : "MESG/ NAT graphical display is off");
}

}  // namespace skua
