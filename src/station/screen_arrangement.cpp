/*
 * Lays out the main window from the client area's size as plain rectangle arithmetic. The list
 * area takes the width left of the right-hand column, which is ListbyTime's width plus its
 * margins. The column's controls move to the right of that area and are stacked top to bottom. The
 * list views are placed inside Frame2 in the frame's inner units and then converted back.
 * ArrangementDue compares that width with Frame2's current width, so arranging again is needed
 * only after a change of width.
 */
#include "screen_arrangement.h"

#include <algorithm>
#include <cmath>

namespace skua {

namespace {

// The list frame places its views in inner units, fifteen to a window unit (twips);
// its small offsets are given in those units.
constexpr double kInnerPerUnit = 15.0;
constexpr int kInnerLeft = 10;
constexpr int kInnerGapBelowHeaders = 10;
constexpr int kInnerExtraHeight = 5;
constexpr double kListWidthShare = 0.98;

constexpr int kRightColumnMargins = 50;
constexpr int kRightColumnGap = 25;
constexpr int kStackGap = 10;
constexpr int kHistoryGap = 2;

// Rounds to the nearest unit, so a small inner offset still counts: 10 inner gives 0.67, which
// rounds to 1.
int FromInner(double inner) { return static_cast<int>(std::lround(inner / kInnerPerUnit)); }
int NotNegative(int v) { return std::max(v, 0); }

}  // namespace

// Example: a client 1000 wide with ListbyTime 200 wide gives 1000 - (200 + 50) = 750.
int ListAreaWidth(int clientWidth, const Regions& r) {
    return NotNegative(clientWidth - (r.ListbyTime.width + kRightColumnMargins));
}

bool ArrangementDue(int clientWidth, bool minimised, const Regions& r) {
    // Comparing with Frame2's width works because ArrangeScreen sets it to this same value, so the
    // two match until the width changes.
    return !minimised && ListAreaWidth(clientWidth, r) != r.Frame2.width;
}

Regions ArrangeScreen(int clientWidth, int clientHeight, Regions r) {
    const int L = ListAreaWidth(clientWidth, r);
    r.Frame2.width = L;
    for (Rect* c : {&r.FrameCmds, &r.ListbyTime, &r.ListInBound, &r.txt_scratchpad}) c->left = L + kRightColumnGap;

    r.listHistory.width = L;

    r.ListbyTime.top = r.FrameCmds.top + r.FrameCmds.height + kStackGap;
    // The time list takes whatever height is left below FrameCmds once the fixed heights of the
    // inbound list and scratchpad and their two gaps are taken out.
    r.ListbyTime.height = NotNegative(clientHeight - r.ListbyTime.top - r.ListInBound.height -
                                      r.txt_scratchpad.height - 2 * kStackGap);
    r.ListInBound.top = r.ListbyTime.top + r.ListbyTime.height + kStackGap;
    r.txt_scratchpad.top = r.ListInBound.top + r.ListInBound.height + kStackGap;

    r.Frame2.height = NotNegative(clientHeight - r.listHistory.height);

    const double headersInner = r.lblListHeaders.height * kInnerPerUnit;
    for (Rect* view : {&r.List1, &r.List1Alpha, &r.listTransfers}) {
        view->left = FromInner(kInnerLeft);
        // Multiplying by kInnerPerUnit and dividing again leaves 98% of the list area, rounded: L
        // = 750 gives 735.
        view->width = FromInner(kInnerPerUnit * L * kListWidthShare);
        view->top = FromInner(headersInner + kInnerGapBelowHeaders);
        view->height = NotNegative(FromInner(kInnerPerUnit * r.Frame2.height - headersInner + kInnerExtraHeight));
    }
    r.lblListHeaders.left = r.List1.left;
    r.lblListHeaders.width = r.List1.width;

    r.picPlot.width = L;
    r.picPlot.height = r.Frame2.height;

    for (Rect* panel : {&r.frameNetwork, &r.frameHandoff}) {
        panel->top = r.ListbyTime.top;
        panel->left = r.ListbyTime.left;
    }

    // Centres the flight form in the list area; a form wider than the area is pinned at 0.
    r.Frame1.left = NotNegative((L - r.Frame1.width) / 2);
    r.Frame1.top = NotNegative((clientHeight - r.Frame1.height - r.listHistory.height) / 2);

    r.listHistory.top = r.Frame2.height + kHistoryGap;
    return r;
}

}  // namespace skua
