#pragma once
// A history list, a log in a fresh folder, a settable clock and a resolver on them: what
// every navigation test works on.
#include <string>

#include <gtest/gtest.h>

#include "../support/fakes.h"
#include "../support/file_contents.h"
#include "../support/temp_folder.h"
#include "core/history_log.h"
#include "nav/waypoint_resolver.h"

namespace skua::test {

struct NavFixture : ::testing::Test {
    TempFolder folder;
    FakeClock clock;
    ListControl historyList{"listHistory"};
    HistoryLog history{historyList, folder.path() / "skua.log"};
    WaypointResolver resolver{ReportUnidentifiedWaypoints(history, clock)};

    std::string LogText() const { return FileContents(folder.path() / "skua.log"); }
};

}  // namespace skua::test
