// Today's airspace on screen: a track message of today draws every track whole without a
// single unknown fix, a track letter typed into a new flight fills its route, and a
// callsign search fills the oceanic part of the clearance.
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "../support/window_harness.h"
#include "app/screen_binding.h"
#include "nav/nat_track.h"

namespace skua {
namespace {

using test::WindowHarness;

// As the published page shows it: half-degree tracks, a track in flight-plan notation, and
// today's entry and exit fixes at both ends.
const std::string kTrackPage =
    "<html><body><pre>\r\n"
    "261213081001 NAT-1/2 TRACKS FLS 310/390 INCLUSIVE\r\n"
    "DEC 13/1130Z TO DEC 13/1900Z\r\n"
    "PART ONE OF TWO PARTS-\r\n"
    "A DORYY 5630/50 5730/40 5830/30 5830/20 RATSU\r\n"
    "EAST LVLS NIL\r\n"
    "WEST LVLS 310 320 330 340 350 360 370 380 390\r\n"
    "B HOIST 5530/50 5630/40 5730/30 5730/20 ATSIX\r\n"
    "C JANJO 5430/50 5530/40 5630/30 5630/20 BALIX\r\n"
    "D SUNOT 56/20 56/30 55/40 54/50 LOMSI\r\n"
    "E PIKIL 5530N02000W 5430N03000W 5330N04000W 5230N05000W MELDI\r\n"
    "F DOGAL 54N020W 53N030W 52N040W 51N050W NEEKO\r\n"
    "EUR RTS WEST NIL\r\n"
    "NAR NIL-\r\n"
    "</pre></body></html>\r\n";

struct TodaysAirspaceGuiTest : ::testing::Test {
    WindowHarness h;  // 1415 Zulu
    ScreenModel& s = h.screen();

    void LoadTrackMessage() {
        h.window.findChild<QAction*>("mnuNATSDownload")->trigger();
        ASSERT_TRUE(h.fakes.downloads.ReplyOldest(kTrackPage));
        h.window.Tick();  // enables "Plot FDD"
    }
    QStringList History() { return WindowHarness::Rows(h.Find<QListView>("listHistory")); }
    QString Box(const char* name) { return h.Find<QLineEdit>(name)->text(); }
};

TEST_F(TodaysAirspaceGuiTest, TodaysTrackMessageIsDrawnWholeWithoutAnUnknownFix) {
    LoadTrackMessage();
    QAction* overlay = h.window.findChild<QAction*>("mnuNATSFDDDisplay");
    ASSERT_TRUE(overlay->isEnabled());
    overlay->trigger();
    QTest::mouseClick(h.Find<QPushButton>("cmdMap"), Qt::LeftButton);

    const std::vector<TrackLine>& tracks = h.window.workstation().plot().picture.tracks;
    ASSERT_EQ(tracks.size(), 6u);
    for (const TrackLine& track : tracks) {
        const std::optional<NATTrack> message = FindTrack(h.window.workstation().state().NATLines, track.name);
        ASSERT_TRUE(message) << track.name;
        EXPECT_EQ(track.points.size(), message->points.size()) << track.name;  // every point resolved
    }
    EXPECT_TRUE(History().filter("UNID").isEmpty()) << History().join('\n').toStdString();
}

TEST_F(TodaysAirspaceGuiTest, ATrackLetterTypedIntoANewFlightFillsItsRoute) {
    LoadTrackMessage();
    QTest::mouseClick(h.Find<QPushButton>("cmdNew"), Qt::LeftButton);
    QTest::keyClicks(h.Find<QLineEdit>("txtTrack"), "e");
    EXPECT_EQ(Box("txtWPT1"), "PIKIL");
    EXPECT_EQ(Box("txtWPT2"), "5530/20");
    EXPECT_EQ(Box("txtWPT3"), "5430/30");
    EXPECT_TRUE(h.Find<QRadioButton>("opt1West")->isChecked());
}

TEST_F(TodaysAirspaceGuiTest, ASearchedFlightPlanFillsTheOceanicBoxes) {
    LoadTrackMessage();
    QTest::mouseClick(h.Find<QPushButton>("cmdNew"), Qt::LeftButton);
    QTest::keyClicks(h.Find<QLineEdit>("txtFlightnum"), "baw12");
    h.fakes.dialogs.answers = {DialogAnswer::Ok};
    QTest::mouseClick(h.Find<QPushButton>("cmdCallsignQuery"), Qt::LeftButton);
    ASSERT_TRUE(h.fakes.downloads.ReplyOldest(
        "BAW12::51.5::-0.4::B77W/H::480::37000::EGLLKJFK::RMK/TCAS::"
        "N0490F350 BPK Q295 BEXET/M084F360 DCT DOGAL/M085F370 NATF NEEKO DCT YYT::\n"));
    h.window.binding().Show();

    EXPECT_EQ(Box("txtWPT1"), "DOGAL");
    EXPECT_EQ(Box("txtWPT2"), "5420");
    EXPECT_EQ(Box("txtWPT3"), "5330");
    EXPECT_EQ(Box("txtMach"), "85");
    EXPECT_EQ(Box("txtTrack"), "F");
    EXPECT_TRUE(h.Find<QRadioButton>("opt1West")->isChecked());
}

}  // namespace
}  // namespace skua
