#pragma once
// The periodic work of the one-second clock tick and the seconds on which each part runs.

namespace skua {

class PeriodicWork {
public:
    virtual ~PeriodicWork() = default;
    virtual void ExtrapolatePositions() = 0;
    virtual void RefreshInboundList() = 0;
    virtual void ConflictProbe() = 0;
    virtual void RefreshTimeList() = 0;
    virtual void DrawPlot() = 0;
};

// Runs the work due at second `s` (0..59 of the local clock), in the fixed order:
// extrapolation every tick; inbound list when s is divisible by 10; probe by 12; time list
// by 5; plot by 6 unless a mouse button is held on the plot.
void RunPeriodicWork(int s, bool mouseIsDown, PeriodicWork& work);

}  // namespace skua
