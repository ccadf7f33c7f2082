#pragma once
// What a handler test works on: a station context in a fresh working folder, on fake ports
// (the clock stands at 1415 Zulu).
#include <string>

#include <gtest/gtest.h>

#include "core/station_context.h"
#include "core/whole_file.h"
#include "fakes.h"
#include "temp_folder.h"

namespace skua::test {

struct ContextFixture : ::testing::Test {
    TempFolder folder;
    FakePorts fakes;
    StationContext ctx{fakes.ports(), folder.path()};
    ScreenModel& s = ctx.screen;

    // The log file's text; "" before the first line is written.
    std::string LogText() const {
        const Result<std::string> log = ReadWholeFile(ctx.history.LogFile(), 1 << 20);
        return log ? log.value() : std::string();
    }
};

}  // namespace skua::test
