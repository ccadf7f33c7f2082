/*
 * Checks RunPeriodicWork, which, given the second of the minute and whether the mouse is down,
 * calls the due hooks of a PeriodicWork. Recorder overrides all five hooks and notes each call by
 * name, in order.
 */
#include "station/tick_schedule.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace skua {
namespace {

struct Recorder : PeriodicWork {
    std::vector<std::string> calls;
    void ExtrapolatePositions() override { calls.push_back("extrapolate"); }
    void RefreshInboundList() override { calls.push_back("inbound"); }
    void ConflictProbe() override { calls.push_back("probe"); }
    void RefreshTimeList() override { calls.push_back("time"); }
    void DrawPlot() override { calls.push_back("plot"); }
};

TEST(TickSchedule, WorkDueAtEachSecondRunsInItsFixedOrder) {
    using V = std::vector<std::string>;
    struct Case {
        int second;
        bool mouseDown;
        V expected;
    } cases[] = {
        {0, false, V{"extrapolate", "inbound", "probe", "time", "plot"}},
        {12, false, V{"extrapolate", "probe", "plot"}},
        {7, false, V{"extrapolate"}},
        {24, false, V{"extrapolate", "probe", "plot"}},
        {30, false, V{"extrapolate", "inbound", "time", "plot"}},
        {0, true, V{"extrapolate", "inbound", "probe", "time"}},  // no redraw while a tag is held
        {59, false, V{"extrapolate"}},
    };
    // Each case gets a fresh Recorder, so calls holds only that second's work. In the cases
    // listed, extrapolation runs every time, and the plot is drawn at 0, 12, 24 and 30 but never
    // with the mouse down.
    for (const Case& c : cases) {
        Recorder r;
        RunPeriodicWork(c.second, c.mouseDown, r);
        EXPECT_EQ(r.calls, c.expected) << "second " << c.second;
    }
}

}  // namespace
}  // namespace skua
