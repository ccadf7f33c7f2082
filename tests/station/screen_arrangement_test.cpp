/*
 * Tests of the screen layout. ArrangeScreen takes the client width and height and the current
 * regions, and returns regions that fill the window. ArrangementDue says whether a given width,
 * with the minimised flag, calls for a new arrangement. The first four tests call both directly on
 * the designed layout from Design; the last drives the same work through a Workstation's Timer1
 * tick.
 */
#include "station/screen_arrangement.h"

#include <gtest/gtest.h>

#include "../support/fakes.h"
#include "../support/temp_folder.h"
#include "station/workstation.h"

namespace skua {
namespace {

// The window as designed: a 1009 x 700 client area, a 240-unit right column.
Regions Design() {
    Regions r;
    r.Frame2 = {0, 0, 719, 540};
    r.lblListHeaders = {1, 0, 705, 22};
    r.List1 = r.List1Alpha = r.listTransfers = {1, 23, 705, 518};
    r.picPlot = {0, 0, 719, 540};
    r.listHistory = {0, 542, 719, 160};
    r.FrameCmds = {744, 0, 240, 86};
    r.ListbyTime = {744, 96, 240, 368};
    r.ListInBound = {744, 474, 240, 106};
    r.txt_scratchpad = {744, 590, 240, 110};
    r.frameNetwork = {744, 96, 240, 440};
    r.frameHandoff = {744, 96, 240, 250};
    r.Frame1 = {0, 0, 640, 312};
    return r;
}

TEST(ArrangeScreen, WiderWindowWidensTheListAreaAndMovesTheRightColumn) {
    // The second call starts from the first call's result, so only the 100-unit widening shows in
    // the differences.
    const Regions before = ArrangeScreen(1100, 800, Design());
    const Regions after = ArrangeScreen(1200, 800, before);
    for (auto [b, a, what] : {std::tuple{before.Frame2, after.Frame2, "Frame2"},
                              std::tuple{before.listHistory, after.listHistory, "listHistory"},
                              std::tuple{before.picPlot, after.picPlot, "picPlot"}}) {
        EXPECT_EQ(a.width, b.width + 100) << what;
        EXPECT_EQ(a.left, b.left) << what;
    }
    for (auto [b, a, what] : {std::tuple{before.FrameCmds, after.FrameCmds, "FrameCmds"},
                              std::tuple{before.ListbyTime, after.ListbyTime, "ListbyTime"},
                              std::tuple{before.ListInBound, after.ListInBound, "ListInBound"},
                              std::tuple{before.txt_scratchpad, after.txt_scratchpad, "txt_scratchpad"},
                              std::tuple{before.frameNetwork, after.frameNetwork, "frameNetwork"}}) {
        EXPECT_EQ(a.left, b.left + 100) << what;
        EXPECT_EQ(a.top, b.top) << what;
        EXPECT_EQ(a.width, b.width) << what;
    }
    EXPECT_EQ(after.Frame1.left, before.Frame1.left + 50);  // stays centred
}

TEST(ArrangeScreen, RegionsFillTheClientArea) {
    const Regions r = ArrangeScreen(1100, 800, Design());
    // The design's margins carry over: 1009 − 719 leaves 290 beside the list area and 700 − 540
    // leaves 160 below it. So 1100 x 800 gives 810 x 640, and the right column starts 25 past it,
    // at 835.
    EXPECT_EQ(r.Frame2, (Rect{0, 0, 1100 - 290, 800 - 160}));
    EXPECT_EQ(r.listHistory, (Rect{0, 640 + 2, 810, 160}));
    EXPECT_EQ(r.picPlot, (Rect{0, 0, 810, 640}));
    EXPECT_EQ(r.List1, (Rect{1, 23, 794, 640 - 22}));  // 98 % of the width, below the headers
    EXPECT_EQ(r.List1Alpha, r.List1);
    EXPECT_EQ(r.lblListHeaders, (Rect{1, 0, 794, 22}));
    EXPECT_EQ(r.FrameCmds.left, 835);
    // 468 is what is left of 800 after ListbyTime's top at 96, ListInBound's 106, the scratchpad's
    // 110 and two 10-unit gaps.
    EXPECT_EQ(r.ListbyTime, (Rect{835, 96, 240, 800 - 96 - 106 - 110 - 20}));
    EXPECT_EQ(r.ListInBound.top, r.ListbyTime.top + r.ListbyTime.height + 10);
    EXPECT_EQ(r.txt_scratchpad.top + r.txt_scratchpad.height, 800);
    EXPECT_EQ(r.frameNetwork, (Rect{835, 96, 240, 440}));
    // Frame1 is centred in the 810 width and in the height above listHistory: 85 across and 164
    // down.
    EXPECT_EQ(r.Frame1, (Rect{(810 - 640) / 2, (800 - 312 - 160) / 2, 640, 312}));
}

TEST(ArrangeScreen, OnlyAChangeOfWidthOfAWindowNotMinimisedIsDue) {
    const Regions r = ArrangeScreen(1100, 800, Design());
    // 1100 is the width r was arranged for, so nothing is due. 1101 is due unless the window is
    // minimised.
    EXPECT_FALSE(ArrangementDue(1100, false, r));
    EXPECT_TRUE(ArrangementDue(1101, false, r));
    EXPECT_FALSE(ArrangementDue(1101, true, r));
}

TEST(ArrangeScreen, ATinyWindowGivesNoNegativeSizeOrPosition) {
    const Regions r = ArrangeScreen(100, 120, Design());
    for (const Rect& c : {r.Frame2, r.lblListHeaders, r.List1, r.picPlot, r.listHistory, r.FrameCmds, r.ListbyTime,
                          r.ListInBound, r.txt_scratchpad, r.frameNetwork, r.Frame1}) {
        EXPECT_GE(c.left, 0);
        EXPECT_GE(c.top, 0);
        EXPECT_GE(c.width, 0);
        EXPECT_GE(c.height, 0);
    }
    EXPECT_EQ(r.Frame2.width, 0);
    EXPECT_EQ(r.Frame1.left, 0);
    EXPECT_EQ(r.Frame1.top, 0);
    EXPECT_FALSE(ArrangementDue(90, false, r));  // still no list area: nothing to redo
}

// The tick arranges the model's controls once the width differs from the list area's.
TEST(ArrangeScreen, TickArrangesTheScreenOnlyWhenTheWidthChanged) {
    // No fixture here, so the designed rects can be placed on the screen model before Form_Load.
    test::TempFolder folder;
    test::FakePorts fakes;
    Workstation ws(fakes.ports(), folder.path());
    ScreenModel& s = ws.screen();
    const Regions design = Design();
    s.Frame2.rect = design.Frame2;
    s.ListbyTime.rect = design.ListbyTime;
    s.listHistory.rect = design.listHistory;
    s.Frame1.rect = design.Frame1;
    ws.Form_Load();
    s.Form1.rect = {0, 0, 1100, 800};
    ws.Timer1_Timer();
    EXPECT_EQ(s.Frame2.rect.width, 810);
    EXPECT_EQ(s.listHistory.rect.top, 642);

    s.Form1.rect.height = 900;
    ws.Timer1_Timer();
    EXPECT_EQ(s.listHistory.rect.top, 642);  // a change of height alone waits

    s.Form1.rect.width = 1200;
    s.minimised = true;
    ws.Timer1_Timer();
    EXPECT_EQ(s.Frame2.rect.width, 810);
    s.minimised = false;
    ws.Timer1_Timer();
    EXPECT_EQ(s.Frame2.rect.width, 910);
    // The height change waited until now. 900 − 160 leaves 740 above listHistory, which starts 2
    // below that at 742, and the list area is 1200 − 290 = 910 wide.
    EXPECT_EQ(s.listHistory.rect.top, 742);
}

}  // namespace
}  // namespace skua
