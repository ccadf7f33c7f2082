#pragma once
// The view area: the flight form closes, the view frame comes to the front and exactly one
// of its views (main list, alphabetical list, transfers list, plot, NAT text) is shown.
#include "core/screen_model.h"

namespace skua {

// `view` is one of List1, List1Alpha, listTransfers, picPlot, txtNATS.
void ShowInViewArea(ScreenModel& s, Control& view);

}  // namespace skua
