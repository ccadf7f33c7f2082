#pragma once
// The main window as designed: every region's controls at their design places, in window
// units. The screen arrangement later fits the regions to the window's size.
#include <QSize>

class QMainWindow;
class QWidget;

namespace skua {
struct ScreenModel;
}

namespace skua::app {

// The client area the window opens with.
inline constexpr QSize kOpeningClientSize{1024, 720};

// Each builder creates its region's controls under `client` (the window's client area).
// Later regions lie in front of earlier ones.
void BuildViewArea(const ScreenModel& s, QWidget* client);    // Frame2, its views, txtNATS, picPlot
void BuildFlightForm(const ScreenModel& s, QWidget* client);  // Frame1
void BuildHistory(const ScreenModel& s, QWidget* client);     // listHistory
void BuildRightColumn(const ScreenModel& s, QWidget* client); // FrameCmds, side lists, scratchpad
void BuildPanels(const ScreenModel& s, QWidget* client);      // sign-on, handoff, beta report
void BuildMenus(const ScreenModel& s, QMainWindow& window);

}  // namespace skua::app
