#pragma once
// The main window's behaviour without the window: start-up, the clock tick, the keys,
// closing, and one method per event handler, each handing the work to the part that owns
// the rule. The Qt layer calls these and shows the screen model.
#include <filesystem>

#include "core/station_context.h"
#include "tick_schedule.h"

namespace skua {

enum class Key { Enter, Escape, Other };

class Workstation : private PeriodicWork {
public:
    Workstation(Ports ports, std::filesystem::path workingFolder);

    StationContext& context() { return m_ctx; }
    FlightStore& flights() { return m_ctx.flights; }
    ScreenModel& screen() { return m_ctx.screen; }
    WindowState& state() { return m_ctx.state; }

    // Start-up, once, before the first tick.
    void Form_Load();
    // The one-second clock tick.
    void Timer1_Timer();
    // Enter and Escape as the window sees them before the focused control; returns true
    // when the key is consumed. `focusedControl` is the name of the control with the focus.
    bool Form_KeyPress(Key key, const std::string& focusedControl);
    // Asks whether to save; returns true when the close is cancelled.
    bool Form_QueryUnload();

    // The three banner lines of the history list.
    static std::vector<std::string> HistoryBanner();

private:
    void ExtrapolatePositions() override;
    void RefreshInboundList() override;
    void ConflictProbe() override;
    void RefreshTimeList() override;
    void DrawPlot() override;
    void ScanColours();
    void RearmNATMenu();

    StationContext m_ctx;
};

}  // namespace skua
