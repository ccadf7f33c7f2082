/*
 * Checks how track lines are taken from a North Atlantic track page and stored. NATTrackLines
 * keeps each line, up to the store's capacity, that ends with a line break and whose first
 * character is not a space, followed by a space or by the line end. adlNAT_Finished stores those
 * lines in ctx.state.NATLines, blanking the slots after them. It shows them in txtNATS, each
 * followed by CR LF.
 */
#include "nat/nat_message.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "core/reply_text.h"
#include "core/text.h"

namespace skua {
namespace {

using Lines = std::vector<std::string>;

// The published page wraps the message in HTML; the track lines stand on lines of their own.
const std::string kPage =
    "<html><head><title>North Atlantic Tracks</title></head>\n"
    "<body><pre>\n"
    "(NAT-1/2 TRACKS FLS 310/390 INCLUSIVE\n"
    "DEC 04/1130Z TO DEC 04/1900Z\n"
    "PART ONE OF TWO PARTS-\n"
    "A ERAKA 6020 6130 6140 6050 MOATT LOMTA\n"
    "EAST LVLS NIL\n"
    "WEST LVLS 310 320 330 340 350 360 370 380 390\n"
    "B GOMUP 5920 6030 6040 5850 PORGY HO\n"
    "EUR RTS WEST NIL\n"
    "C SUNOT 5820 5930 5940 5750 LOACH FOXXE\n"
    "END OF PART ONE OF TWO PARTS)\n"
    "</pre></body></html>\n";

// Turns each LF into CR LF, for the case showing that the CR before each LF stays on the extracted
// line.
std::string WithCrLf(const std::string& lf) { return ReplaceAll(lf, "\n", "\r\n"); }

TEST(NATTrackLines, PicksTheTrackLinesOfRealLookingPages) {
    struct Case {
        const char* name;
        std::string body;
        Lines expected;
    } cases[] = {
        {"page with LF line ends", kPage,
         {"A ERAKA 6020 6130 6140 6050 MOATT LOMTA", "B GOMUP 5920 6030 6040 5850 PORGY HO",
          "C SUNOT 5820 5930 5940 5750 LOACH FOXXE"}},
        {"page with CR LF line ends keeps a CR on each line", WithCrLf(kPage),
         {"A ERAKA 6020 6130 6140 6050 MOATT LOMTA\r", "B GOMUP 5920 6030 6040 5850 PORGY HO\r",
          "C SUNOT 5820 5930 5940 5750 LOACH FOXXE\r"}},
        {"last track line without a line break is not examined",
         "PART TWO-\nV CYMON DENDU 5150 5340\nW YQX KOBEV 5050 5240", {"V CYMON DENDU 5150 5340"}},
        {"a line beginning with a space is not a track line; a lone letter is",
         " A ERAKA 6020 6130\nA\nZ COLOR RONPO\n\n- \nAB CDE\n", {"A", "Z COLOR RONPO", "- "}},
        {"one accented letter counts as one character", "\xC9 ERAKA 6020\n", {"\xC3\x89 ERAKA 6020"}},
        {"page without tracks", "<html><body>NO TRACKS PUBLISHED</body></html>\n", {}},
        {"empty body", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NATTrackLines(ReplyText(c.body)), c.expected) << c.name;
}

// 150 candidate lines are offered. The first ones are kept and the rest dropped: the last kept is
// "X TRACK 99", so the store holds 100.
TEST(NATTrackLines, KeepsNoMoreThanTheStoreHolds) {
    std::string body;
    for (int i = 0; i < 150; ++i) body += "X TRACK " + std::to_string(i) + "\n";
    const Lines tracks = NATTrackLines(ReplyText(body));
    ASSERT_EQ(tracks.size(), kStateListCapacity);
    EXPECT_EQ(tracks.back(), "X TRACK 99");
}

struct NATReplyTest : test::ContextFixture {
    // Feeds a finished download of the configured NAT page URL, with the given status and body, to
    // adlNAT_Finished as the real reply path would.
    void Receive(const std::string& body, DownloadStatus status = DownloadStatus::Complete) {
        adlNAT_Finished(ctx, {ctx.settings.natPageUrl, status, "", body, 0, 0});
    }
};

TEST_F(NATReplyTest, StoresTheTracksAndShowsThemEachFollowedByCrLf) {
    Receive(kPage);
    EXPECT_TRUE(ctx.state.NATLoaded);
    EXPECT_EQ(ctx.state.NATLines[0], "A ERAKA 6020 6130 6140 6050 MOATT LOMTA");
    EXPECT_EQ(ctx.state.NATLines[2], "C SUNOT 5820 5930 5940 5750 LOACH FOXXE");
    // The slot after the last track is empty, which marks where the stored list ends.
    EXPECT_EQ(ctx.state.NATLines[3], "");
    EXPECT_EQ(ctx.screen.txtNATS.text,
              "A ERAKA 6020 6130 6140 6050 MOATT LOMTA\r\nB GOMUP 5920 6030 6040 5850 PORGY HO\r\n"
              "C SUNOT 5820 5930 5940 5750 LOACH FOXXE\r\n");
}

TEST_F(NATReplyTest, LaterMessageWithFewerTracksClearsYesterdaysTracks) {
    Receive(kPage);
    // The second message has one track, so slots 1 and onward must be blanked and not left holding
    // the earlier page's tracks.
    Receive("D PIKIL 5720 5830\n");
    EXPECT_EQ(ctx.state.NATLines[0], "D PIKIL 5720 5830");
    for (size_t i = 1; i < ctx.state.NATLines.size(); ++i) EXPECT_EQ(ctx.state.NATLines[i], "") << i;
}

TEST_F(NATReplyTest, PageWithoutTracksEmptiesTheViewAndKeepsTheStore) {
    Receive(kPage);
    // A reply with no track lines clears the shown text. NATLoaded and the stored lines from the
    // earlier page stay as they were.
    Receive("<html>Service temporarily unavailable</html>\n");
    EXPECT_EQ(ctx.screen.txtNATS.text, "");
    EXPECT_TRUE(ctx.state.NATLoaded);
    EXPECT_EQ(ctx.state.NATLines[1], "B GOMUP 5920 6030 6040 5850 PORGY HO");
}

TEST_F(NATReplyTest, FailedDownloadChangesNothing) {
    ctx.screen.txtNATS.text = "kept\r\n";
    // With an Error status the body is ignored: NATLoaded stays false and both the view and the
    // store keep their previous contents.
    Receive(kPage, DownloadStatus::Error);
    EXPECT_FALSE(ctx.state.NATLoaded);
    EXPECT_EQ(ctx.screen.txtNATS.text, "kept\r\n");
    EXPECT_EQ(ctx.state.NATLines[0], "");
}

TEST_F(NATReplyTest, BinaryBodyIsReadWithoutHarm) {
    std::string body(4096, '\0');
    // Fills 4096 bytes with (i * 37) mod 256, so every byte value, NUL and control bytes included,
    // appears in the body.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 37);
    Receive(body + "\nQ \xFF\xFE\n");
    const auto& lines = ctx.state.NATLines;
    // The track line after the binary data is still found, its two high bytes re-encoded as UTF-8.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Q \xC3\xBF\xC3\xBE"), lines.end());
}

}  // namespace
}  // namespace skua
