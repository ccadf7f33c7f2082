/*
 * Runs the tick's periodic parts: extrapolation on every tick, the others only on seconds their
 * period divides.
 */
#include "tick_schedule.h"

namespace skua {

void RunPeriodicWork(int s, bool mouseIsDown, PeriodicWork& work) {
    work.ExtrapolatePositions();
    if (s % 10 == 0) work.RefreshInboundList();
    if (s % 12 == 0) work.ConflictProbe();
    if (s % 5 == 0) work.RefreshTimeList();
    if (s % 6 == 0 && !mouseIsDown) work.DrawPlot();
}

}  // namespace skua
