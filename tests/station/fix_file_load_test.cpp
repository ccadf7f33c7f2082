// The controller's own fix file, read at start-up as the settings name it.
#include <gtest/gtest.h>

#include "../support/workstation_fixture.h"
#include "core/whole_file.h"

namespace skua {
namespace {

// Loads the workstation and returns the history lines after the first three, which hold the
// start-up banner.
struct FixFileLoadTest : test::WorkstationFixture {
    std::vector<std::string> StartUpLinesAfterTheBanner() {
        ws.Form_Load();
        return {s.listHistory.lines.begin() + 3, s.listHistory.lines.end()};
    }
};

TEST_F(FixFileLoadTest, NamedFileIsReadAndSaysWhatItHeld) {
    // The file mixes header lines, blanks, fix lines and malformed lines; the message must count
    // two fixes and two skipped lines and name the file as the setting gives it.
    ASSERT_TRUE(ReplaceFile(folder.path() / "earth_fix.dat",
                          "I\n1101 Version - data cycle 2611\n\n 52.25 -35.5 NEWFX ENRT EG\n-33.9 151.2 FARAW\n"
                          "52.0 bad LINE1\n\n53 -36 NEWFY\nnot a fix\n99\n"));
    ws.context().settings.fixFile = "earth_fix.dat";
    EXPECT_EQ(StartUpLinesAfterTheBanner(),
              std::vector<std::string>{"MESG/ NAVDATA 2 FIXES FROM earth_fix.dat, 2 LINES SKIPPED"});
    EXPECT_EQ(ws.resolver().ResolvePosition("NEWFX"), (GeoPoint{52.25, -35.5}));
    // The history selection rests on the first line after the banner.
    EXPECT_EQ(s.listHistory.current, 3);
}

// An absolute path is shown as given, and with no bad line the message says nothing about
// skipping.
TEST_F(FixFileLoadTest, AnAbsolutePathWithoutBadLinesSaysNothingOfSkipping) {
    test::TempFolder elsewhere;
    ASSERT_TRUE(ReplaceFile(elsewhere.path() / "fix.dat", "52.25 -35.5 NEWFX\n99\n"));
    ws.context().settings.fixFile = (elsewhere.path() / "fix.dat").string();
    EXPECT_EQ(StartUpLinesAfterTheBanner(),
              std::vector<std::string>{"MESG/ NAVDATA 1 FIXES FROM " + (elsewhere.path() / "fix.dat").string()});
}

// A missing file is reported with the system's reason, and the built-in fix DORYY still resolves.
TEST_F(FixFileLoadTest, AMissingFileIsNamedWithTheReasonAndTheBuiltInFixesStillWork) {
    ws.context().settings.fixFile = "missing.dat";
    EXPECT_EQ(StartUpLinesAfterTheBanner(),
              std::vector<std::string>{"MESG/ NAVDATA missing.dat NOT READ: No such file or directory"});
    EXPECT_EQ(ws.resolver().ResolvePosition("DORYY"), (GeoPoint{56.0333, -57}));
}

// Without a fix file setting, nothing follows the banner.
TEST_F(FixFileLoadTest, NoSettingNoLine) {
    EXPECT_TRUE(StartUpLinesAfterTheBanner().empty());
}

}  // namespace
}  // namespace skua
