// "Network Traffic" in the NATS menu: shows and hides the grey crosses, and keeps the choice
// in skua.ini without touching the rest of the file.
#include <fstream>

#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/workstation_fixture.h"

namespace skua {
namespace {

struct NetworkTrafficMenuTest : test::WorkstationFixture {
    std::filesystem::path Ini() const { return folder.path() / "skua.ini"; }
};

TEST_F(NetworkTrafficMenuTest, TheCheckFollowsTheSettingAndEachClickIsKeptInTheFile) {
    // The file has a comment line, spaces around traffic's equals sign, other keys and sections,
    // and CR LF endings. The write must change only on to off and keep all of the rest.
    std::ofstream(Ini()) << "# my station\r\n[network]\r\ntraffic = on\r\nautoReports=off\r\n[service]\r\nhost=atc.example.org:8088\r\n";
    ws.Form_Load();
    EXPECT_EQ(s.mnuNATSNetworkTraffic.value, 1);
    EXPECT_EQ(s.mnuNATSNetworkTraffic.text, "Network Traffic");

    ws.Click("mnuNATSNetworkTraffic");
    EXPECT_EQ(s.mnuNATSNetworkTraffic.value, 0);
    EXPECT_FALSE(ws.context().settings.networkTraffic);
    EXPECT_EQ(test::FileContents(Ini()),
              "# my station\r\n[network]\r\ntraffic = off\r\nautoReports=off\r\n[service]\r\nhost=atc.example.org:8088\r\n");

    ws.Click("mnuNATSNetworkTraffic");
    EXPECT_EQ(s.mnuNATSNetworkTraffic.value, 1);
    EXPECT_TRUE(ws.context().settings.networkTraffic);
    // The second click writes the value back in the same spaced form it found.
    EXPECT_NE(test::FileContents(Ini()).find("traffic = on\r\n"), std::string::npos);
}

TEST_F(NetworkTrafficMenuTest, UncheckedFromTheSettingWithoutAFile) {
    ws.context().settings.networkTraffic = false;
    ws.Form_Load();
    EXPECT_EQ(s.mnuNATSNetworkTraffic.value, 0);
    // With no file on disk, this click creates one holding traffic=on, with no spaces around the
    // sign.
    ws.Click("mnuNATSNetworkTraffic");
    EXPECT_NE(test::FileContents(Ini()).find("traffic=on"), std::string::npos) << "the file is made";
}

}  // namespace
}  // namespace skua
