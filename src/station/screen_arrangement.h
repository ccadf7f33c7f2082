#pragma once
// The main window's regions follow its width: the list area (and the plot over it), the
// history below it and the right-hand column of commands and side lists. Pure arithmetic
// on rectangles, so the layout can be checked without a window.
#include "core/screen_model.h"

namespace skua {

// The rectangles that the arrangement reads and moves, by control name. Lengths are in
// window units; the list views and their header lie inside Frame2.
struct Regions {
    Rect Frame2, lblListHeaders, List1, List1Alpha, listTransfers, picPlot, listHistory;
    Rect FrameCmds, ListbyTime, ListInBound, txt_scratchpad, frameNetwork, frameHandoff, Frame1;
};

// Width of the list area for a client area `clientWidth` wide: everything left of the
// right-hand column (whose width is that of ListbyTime) and its margins; never negative.
int ListAreaWidth(int clientWidth, const Regions& r);

// Only a change of the window's width calls for a new arrangement (a change of height
// alone waits for the next change of width), and a minimised window is left alone.
bool ArrangementDue(int clientWidth, bool minimised, const Regions& r);

// The regions arranged for a client area of clientWidth x clientHeight. Sizes that the
// window is too small for are clamped at 0 and the flight form is never placed at a
// negative position; the fixed heights of the design are kept.
Regions ArrangeScreen(int clientWidth, int clientHeight, Regions r);

}  // namespace skua
