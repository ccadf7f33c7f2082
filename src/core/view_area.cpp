/*
 * Hides Frame1, shows and raises Frame2, then makes each of its five views visible only if it is
 * `view`.
 */
#include "view_area.h"

namespace skua {

void ShowInViewArea(ScreenModel& s, Control& view) {
    s.Frame1.visible = false;
    s.Frame2.visible = true;
    s.BringToFront(s.Frame2);
    for (Control* c : {static_cast<Control*>(&s.List1), static_cast<Control*>(&s.List1Alpha),
                       static_cast<Control*>(&s.listTransfers), &s.picPlot, &s.txtNATS})
        c->visible = c == &view;
}

}  // namespace skua
