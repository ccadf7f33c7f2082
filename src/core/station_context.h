#pragma once
// Everything a handler of the main window works on: the flight table, the screen, the
// shared window state, the history and log, and the ports to the outside world. Each part
// of the workstation takes it by reference; nothing here is global.
#include <filesystem>
#include <string>

#include "flight_store.h"
#include "history_log.h"
#include "ports.h"
#include "screen_model.h"
#include "settings.h"
#include "window_state.h"

namespace skua {

// What a rule that changed the flights asks the station to show once the event is handled:
// the rebuilt main list, or the transfers view. Rules do not refresh views themselves.
enum class ShowAfter { Nothing, MainList, Transfers };

struct StationContext {
    // `workingFolder` holds "skua.log" and the "resources" folder.
    StationContext(Ports p, std::filesystem::path workingFolder)
        : ports(p), folder(std::move(workingFolder)), history(screen.listHistory, folder / "skua.log") {}
    StationContext(const StationContext&) = delete;
    StationContext& operator=(const StationContext&) = delete;

    Ports ports;
    std::filesystem::path folder;
    FlightStore flights;
    ScreenModel screen;
    WindowState state;
    HistoryLog history;
    Settings settings;  // set by the window before start-up
    ShowAfter showAfter = ShowAfter::Nothing;
    // The session file's text for the table as start-up left it or as last saved, to tell
    // whether there is anything to save.
    std::string savedSession;

    std::filesystem::path ResourcesFolder() const { return folder / "resources"; }
};

}  // namespace skua
