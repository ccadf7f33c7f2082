/*
 * Checks the settings writer. WithSetting rewrites INI-style text so that one key in one section
 * gets a new value, while every other line, comment, blank line, spacing and line ending stays as
 * it was. WriteSetting applies the same change to a file on disk and creates the file when it is
 * missing. It returns a Status that is false, with a non-empty reason, when the names or value are
 * refused or the file cannot be read, and the file is then left untouched.
 */
#include "core/settings_writer.h"

#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/temp_folder.h"

namespace skua {
namespace {

TEST(SettingsWriter, ChangesOneKeyAndKeepsEveryOtherLineAsItWas) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"key changed in place, comments and order kept",
         "; where the network is\n[service]\nhost=atc.example.org:443\n\n# the plot\n[plot]\nview=54.5 -34 0\n"
         "grid=on\n",
         "plot", "view", "60 -20 4",
         "; where the network is\n[service]\nhost=atc.example.org:443\n\n# the plot\n[plot]\nview=60 -20 4\n"
         "grid=on\n"},
        {"spaces around the key and the equals sign kept", "[network]\n  traffic =  on\n", "network", "traffic", "off",
         "[network]\n  traffic =  off\n"},
        {"key added after the section's last key, before the next section's notes",
         "[network]\npositions=on\n\n; the chart\n[plot]\ngrid=on\n", "network", "traffic", "off",
         "[network]\npositions=on\ntraffic=off\n\n; the chart\n[plot]\ngrid=on\n"},
        {"key added to a section that has none yet", "[plot]\n[service]\nscheme=https\n", "plot", "view", "1 2 3",
         "[plot]\nview=1 2 3\n[service]\nscheme=https\n"},
        {"new section at the end", "[service]\nscheme=https\n", "plot", "view", "1 2 3",
         "[service]\nscheme=https\n\n[plot]\nview=1 2 3\n"},
        {"empty file", "", "network", "traffic", "on", "[network]\ntraffic=on\n"},
        {"last line without its end", "[plot]\ngrid=on", "plot", "view", "1 2 3", "[plot]\ngrid=on\nview=1 2 3\n"},
        {"changed last line keeps having no end", "[plot]\nview=0 0 0", "plot", "view", "1 2 3",
         "[plot]\nview=1 2 3"},
        {"line ends of a Windows file kept and used", "[plot]\r\ngrid=on\r\n", "plot", "view", "1 2 3",
         "[plot]\r\ngrid=on\r\nview=1 2 3\r\n"},
        {"same key in another section, in a comment or as a prefix left alone",
         "[service]\nview=x\n[plot]\n;view=old\nviewer=y\n", "plot", "view", "1 2 3",
         "[service]\nview=x\n[plot]\n;view=old\nviewer=y\nview=1 2 3\n"},
        {"names are case-sensitive, as the reader's", "[Plot]\nView=a\n", "plot", "view", "b",
         "[Plot]\nView=a\n\n[plot]\nview=b\n"},
        {"every copy of the key changed, so no stale one wins when read",
         "[plot]\nview=a\n[service]\nhost=h\n[ plot ]\nview = b\n", "plot", "view", "c",
         "[plot]\nview=c\n[service]\nhost=h\n[ plot ]\nview = c\n"},
        {"empty value", "[network]\ntraffic=on\n", "network", "traffic", "", "[network]\ntraffic=\n"},
    };
    // A missing key goes after its section's last key line, ahead of any blank or comment lines
    // leading into the next section. A missing section is appended after a blank line, or with no
    // blank line when the text is empty. Headers match with blanks trimmed inside the brackets,
    // and every copy of the key in a matching section is changed. New lines take the file's own
    // line ending, and a final line without an end gets one only when a line is added after it.
    for (const Case& c : cases) EXPECT_EQ(WithSetting(c.before, c.section, c.key, c.value), c.after) << c.name;
}

TEST(SettingsWriter, WritesTheFileOrRefusesAndLeavesItAlone) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.ini";

    // The first call creates the file, the second appends a section after a blank line, and the
    // third changes traffic in place, which together give written.
    ASSERT_TRUE(WriteSetting(file, "network", "traffic", "off")) << "a missing file is created";
    ASSERT_TRUE(WriteSetting(file, "plot", "view", "54.5 -34 2"));
    ASSERT_TRUE(WriteSetting(file, "network", "traffic", "on"));
    const std::string written = "[network]\ntraffic=on\n\n[plot]\nview=54.5 -34 2\n";
    EXPECT_EQ(test::FileContents(file), written);

    struct Refused {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"a value that would add a line", "plot", "view", "1\n[service]\nhost=evil.example"},
        {"a carriage return in the value", "plot", "view", "1\r"},
        {"a key holding an equals sign", "plot", "view=x", "1"},
        {"a section that would close early", "plot]x", "view", "1"},
        {"an empty key", "plot", "", "1"},
        {"a key with spaces around it", "plot", " view", "1"},
    };
    // A line break in the value, an = in the key, an empty key, blanks around the key and a ] in
    // the section name are all refused, each with a reason.
    for (const Refused& r : refused) {
        const Status status = WriteSetting(file, r.section, r.key, r.value);
        EXPECT_FALSE(status) << r.name;
        EXPECT_NE(status.reason(), "") << r.name;
    }
    // After all the refusals the file is byte for byte what it was.
    EXPECT_EQ(test::FileContents(file), written);

    const auto folderInstead = folder.path() / "folder.ini";
    std::filesystem::create_directory(folderInstead);
    // A directory at the path cannot be read as a settings file, so the call fails and the
    // directory is left in place.
    EXPECT_FALSE(WriteSetting(folderInstead, "plot", "view", "1")) << "a file that cannot be read is not replaced";
    EXPECT_TRUE(std::filesystem::is_directory(folderInstead));
}

}  // namespace
}  // namespace skua
