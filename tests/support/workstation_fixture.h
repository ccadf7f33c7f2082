#pragma once
// What a test of the whole window's behaviour works on: a workstation in a fresh working
// folder, on fake ports.
#include <gtest/gtest.h>

#include "fakes.h"
#include "station/workstation.h"
#include "temp_folder.h"

namespace skua::test {

struct WorkstationFixture : ::testing::Test {
    TempFolder folder;
    FakePorts fakes;
    Workstation ws{fakes.ports(), folder.path()};
    ScreenModel& s = ws.screen();
};

}  // namespace skua::test
