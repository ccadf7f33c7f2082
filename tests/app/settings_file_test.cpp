/*
 * Checks LoadSettings on ini files written for each case: a value is taken only when it is usable
 * and in range, and otherwise the built-in default stays. Each case writes its file into a fresh
 * temporary folder, loads it by path, and compares the resulting Settings fields one by one, with
 * the case's name or text as the failure message.
 */
#include "app/settings_file.h"

#include <fstream>

#include <gtest/gtest.h>

#include "../support/temp_folder.h"

namespace skua {
namespace {

TEST(SettingsFile, ReadsUsableValuesAndKeepsTheDefaultsForTheRest) {
    // Each case gives the ini text and the four values expected back.
    struct Case {
        const char* name;
        std::string ini;
        std::string natPage, scheme, host, fixFile;
    } cases[] = {
        {"no file", "", "https://www.notams.faa.gov/common/nat.html", "http", "127.0.0.1:8088", ""},
        {"every key set",
         "[nat]\npageUrl=https://nat.example.org/tracks.html\n[service]\nscheme=HTTPS\nhost=atc.example.org:443\n"
         "[navdata]\nfixFile=navdata/earth_fix.dat\n",
         "https://nat.example.org/tracks.html", "https", "atc.example.org:443", "navdata/earth_fix.dat"},
        {"unusable values",
         "[nat]\npageUrl=file:///etc/passwd\n[service]\nscheme=ftp\nhost=\"evil.example/x?pass=\"\n",
         "https://www.notams.faa.gov/common/nat.html", "http", "127.0.0.1:8088", ""},
        {"host with a user part", "[service]\nhost=me@atc.example.org\n", "https://www.notams.faa.gov/common/nat.html",
         "http", "127.0.0.1:8088", ""},
    };
    // A new temporary folder per case keeps one case's file from being read by the next.
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder.path() / "skua.ini";
        // With empty text no file is written at all, so the "no file" case loads from a path that
        // does not exist and must get every default.
        if (!c.ini.empty()) std::ofstream(file) << c.ini;
        const Settings s = LoadSettings(QString::fromStdString(file.string()));
        EXPECT_EQ(s.natPageUrl, c.natPage) << c.name;
        EXPECT_EQ(s.serviceScheme, c.scheme) << c.name;
        EXPECT_EQ(s.serviceHost, c.host) << c.name;
        EXPECT_EQ(s.fixFile, c.fixFile) << c.name;
    }
}

// Accepted range runs from 0 to 720 minutes; 721, a negative, a fraction or a word all leave the
// default of 3.
TEST(SettingsFile, OverdueMarginIsAWholeNumberOfMinutesUpToTwelveHours) {
    struct Case {
        const char* value;
        int minutes;
    } cases[] = {{"5", 5}, {"0", 0}, {"720", 720}, {"721", 3}, {"-1", 3}, {"2.5", 3}, {"soon", 3}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder.path() / "skua.ini";
        // The file holds only the alerts section with this one key.
        std::ofstream(file) << "[alerts]\noverdueMinutes=" << c.value << "\n";
        EXPECT_EQ(LoadSettings(QString::fromStdString(file.string())).overdueMinutes, c.minutes) << c.value;
    }
}

// Defaults are 300 feet, 10 NM and 30 minutes. Per the cases, 100 to 2000 feet, 2 to 100 NM and 5
// to 120 minutes are taken, while one step outside each end falls back. " 500 " is taken despite
// its blanks, but "-5", an empty value, a fraction and units or words are not.
TEST(SettingsFile, ConformanceLimitsAreWholeNumbersInTheirRanges) {
    struct Case {
        const char* ini;
        int levelFeet, routeNm, minutes;
    } cases[] = {
        {"", 300, 10, 30},
        {"levelToleranceFeet=100\nrouteToleranceNm=2\nnoClearanceMinutes=5\n", 100, 2, 5},
        {"levelToleranceFeet=2000\nrouteToleranceNm=100\nnoClearanceMinutes=120\n", 2000, 100, 120},
        {"levelToleranceFeet=99\nrouteToleranceNm=1\nnoClearanceMinutes=4\n", 300, 10, 30},
        {"levelToleranceFeet=2001\nrouteToleranceNm=101\nnoClearanceMinutes=121\n", 300, 10, 30},
        {"levelToleranceFeet=500.5\nrouteToleranceNm=5NM\nnoClearanceMinutes=half an hour\n", 300, 10, 30},
        {"levelToleranceFeet= 500 \nrouteToleranceNm=-5\nnoClearanceMinutes=\n", 500, 10, 30},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder.path() / "skua.ini";
        // The section header is written before each case's keys, so the empty case is a file with
        // only the header.
        std::ofstream(file) << "[alerts]\n" << c.ini;
        const ConformanceLimits limits = LoadSettings(QString::fromStdString(file.string())).conformance;
        EXPECT_EQ(limits.levelToleranceFeet, c.levelFeet) << c.ini;
        EXPECT_EQ(limits.routeToleranceNm, c.routeNm) << c.ini;
        EXPECT_EQ(limits.noClearanceMinutes, c.minutes) << c.ini;
    }
}

// Per the cases, only "off", in any case and with blanks around it, turns a switch off; "no" and
// "0" leave it on. The revision margin keeps its default of 3 for 0, 61 or 2.5, while 5 and 60 are
// taken.
TEST(SettingsFile, NetworkSwitchesAreOnOrOffAndTheRevisionMarginInItsRange) {
    struct Case {
        const char* ini;
        bool positions, traffic, autoReports;
        int reviseMinutes;
    } cases[] = {
        {"", true, true, true, 3},
        {"[network]\npositions=off\ntraffic=OFF\nautoReports= off \nreviseMinutes=5\n", false, false, false, 5},
        {"[network]\npositions=no\ntraffic=0\nautoReports=on\nreviseMinutes=0\n", true, true, true, 3},
        {"[network]\nreviseMinutes=60\n", true, true, true, 60},
        {"[network]\nreviseMinutes=61\n", true, true, true, 3},
        {"[network]\nreviseMinutes=2.5\n", true, true, true, 3},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder.path() / "skua.ini";
        // Here the empty case still writes a file, an empty one, unlike the first test's missing
        // file.
        std::ofstream(file) << c.ini;
        const Settings s = LoadSettings(QString::fromStdString(file.string()));
        EXPECT_EQ(s.networkPositions, c.positions) << c.ini;
        EXPECT_EQ(s.networkTraffic, c.traffic) << c.ini;
        EXPECT_EQ(s.autoReports, c.autoReports) << c.ini;
        EXPECT_EQ(s.reviseMinutes, c.reviseMinutes) << c.ini;
    }
}

TEST(SettingsFile, NeverTakesThePasswordFromTheFile) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.ini";
    std::ofstream(file) << "[service]\npassword=secret\nsignOnPassword=secret\n";
    // Both password keys in the file are ignored; the sign-on password keeps its built-in value.
    EXPECT_EQ(LoadSettings(QString::fromStdString(file.string())).signOnPassword, "pebble");
}

}  // namespace
}  // namespace skua
