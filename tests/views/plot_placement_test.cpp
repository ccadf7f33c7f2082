// Labels and tags on a busy plot: names never print over each other or over a tag, tags go
// where they overlap least and stay there.
#include <algorithm>

#include <gtest/gtest.h>

#include "../support/sample_traffic.h"
#include "core/zulu.h"
#include "plot_fixture.h"
#include "views/data_tags.h"
#include "views/plot_view.h"

namespace skua {
namespace {

// A day's published tracks, eastbound and westbound, as the message gives them.
const char* const kDayTracks[] = {
    "A ERAKA 6020 6130 6140 6050 MOATT LOMTA",  "B GOMUP 5920 6030 6040 5850 PORGY HO",
    "C SUNOT 5820 5930 5940 5750 LOACH FOXXE", "D PIKIL 5720 5830 5840 5650 SCROD VALIE",
    "E RESNO 5620 5730 5740 5550 OYSTR STEAM", "V DINIM 5120 5030 4840 4650 JOOPY",
    "W SOMAX 5020 4930 4740 4550 NICSO",       "X BEDRA 4920 4830 4640 4450 RAFIN",
};

struct PlotPlacementTest : test::PlotFixture {
    PlotPlacementTest() {
        // A larger plot than PlotFixture's, with the eight day tracks copied into NATLines in the
        // order listed.
        s.picPlot.rect = {0, 0, 1380, 860};
        ctx.state.NATLoaded = true;
        for (size_t i = 0; i < std::size(kDayTracks); ++i) ctx.state.NATLines[i] = kDayTracks[i];
        s.mnuNATSFDDDisplay.value = 1;
    }

    std::vector<PlotBox> TagBoxes() {
        std::vector<PlotBox> boxes;
        for (const FlightSymbol& symbol : plot.picture.symbols)
            boxes.push_back(TagBoxOf(plot, symbol.slot, OnPlot(symbol.slot).tag, ctx.ports.measure));
        return boxes;
    }

    PlotBox LabelBox(const PlotLabel& label) const {
        // Width is characters times charWidth, so with the metrics {6, 10} used below, "ROUTE" is
        // 30 wide and 10 high.
        return {label.corner.x, label.corner.y, static_cast<int>(label.text.size()) * plot.labelMetrics.charWidth,
                plot.labelMetrics.height};
    }

    bool HasLabel(const std::string& text) const {
        return std::any_of(plot.picture.labels.begin(), plot.picture.labels.end(),
                           [&](const PlotLabel& l) { return l.text == text; });
    }
};

int OverlapOfTags(const std::vector<PlotBox>& boxes) {
    int area = 0;
    // Each pair is counted once, so three tags stacked on one spot add that overlap three times.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) area += boxes[i].OverlapArea(boxes[j]);
    return area;
}

TEST_F(PlotPlacementTest, NoLabelCoversAnotherOrATagAtThreeZooms) {
    test::PutSampleTraffic(ctx.flights, 300);
    struct Case {
        const char* meaning;
        PlotView view;
    } cases[] = {
        {"whole chart", {}},
        {"four steps in over the tracks' western end", HeldOnChart({{55.0, -45.0}, 4})},
        {"deepest, at 55N 30W", HeldOnChart({{55.0, -30.0}, kMostZoomSteps})},
    };
    for (const Case& c : cases) {
        // For each view, every label must lie wholly inside the 1380 by 860 plot and cross no
        // other label and no tag.
        SCOPED_TRACE(c.meaning);
        plot.view = c.view;
        Redraw();
        Redraw();
        const std::vector<PlotBox> tags = TagBoxes();
        const std::vector<PlotLabel>& labels = plot.picture.labels;
        ASSERT_FALSE(labels.empty());
        for (size_t i = 0; i < labels.size(); ++i) {
            const PlotBox box = LabelBox(labels[i]);
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right() <= 1380 && box.bottom() <= 860) << labels[i].text;
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(box.Intersects(LabelBox(labels[j]))) << labels[i].text << " over " << labels[j].text;
            for (const PlotBox& tag : tags) EXPECT_FALSE(box.Intersects(tag)) << labels[i].text << " over a tag";
        }
    }
}

TEST_F(PlotPlacementTest, CoordinateNamesAreSpacedForTheZoomAndTrackFixesNamedFirst) {
    // With no traffic, only the spacing rules and the track-fix priority decide which names
    // appear.
    Redraw();  // no traffic: only names compete with names
    EXPECT_TRUE(HasLabel("6050N")) << "on the 10-degree meridians every 5 degrees";
    EXPECT_FALSE(HasLabel("6450N")) << "not every degree on the whole chart";
    EXPECT_FALSE(HasLabel("5220N")) << "nor every degree along 20W";
    EXPECT_TRUE(HasLabel("6130N")) << "a fix of track A is named at any zoom";
    EXPECT_TRUE(HasLabel("ERAKA"));

    // Six zoom steps in around 52.5N 18W, the names at every degree along 20W appear.
    plot.view = HeldOnChart({{52.5, -18.0}, 6});
    Redraw();
    EXPECT_TRUE(HasLabel("5220N")) << "zoomed in, every degree";
    EXPECT_TRUE(HasLabel("5320N"));
}

TEST_F(PlotPlacementTest, HigherPriorityWinsWhateverTheOrderAndALabelMovesLeftWhenRightIsTaken) {
    const LabelMetrics metrics{6, 10};
    OccupiedArea taken;
    taken.Reset(200, 100);
    taken.Add({100, 0, 30, 100});  // a tag
    taken.Add({0, 40, 30, 20});    // another, left of TRACK and OTHER
    std::vector<LabelRequest> requests = {
        {LabelPriority::Other, {40, 50}, 5, "OTHER", 1},  // would cover TRACK right, the tag left
        {LabelPriority::TrackFix, {40, 52}, 5, "TRACK", 2},
        {LabelPriority::RouteFix, {95, 20}, 5, "ROUTE", 3},  // right of it lies the tag
        {LabelPriority::Other, {195, 98}, 5, "EDGE", 4},      // neither side wholly on the plot
        {LabelPriority::Other, {2, 80}, 5, "WEST", 5},
    };
    std::vector<PlotLabel> labels;
    PlaceLabels(requests, metrics, 200, 100, taken, labels);
    std::vector<std::string> written;
    for (const PlotLabel& l : labels) written.push_back(l.text);
    // OTHER is dropped: to its right it would cover TRACK, and to its left (5 to 35 across, 45 to
    // 55 down) it would cover the tag at {0, 40, 30, 20}. EDGE is dropped because both sides fall
    // partly off the 200 by 100 plot.
    EXPECT_EQ(written, (std::vector<std::string>{"TRACK", "ROUTE", "WEST"}));
    // The right side is anchor x plus the gap of 5, and the top is anchor y minus half the height:
    // 40 + 5 = 45 and 52 - 5 = 47.
    EXPECT_EQ(labels[0].corner, (PlotPoint{45, 47}));
    // The right side, from 100 to 130, would overlap the tag starting at x 100, so the label goes
    // left: 95 - 5 - 30 = 60, and y is 20 - 5 = 15.
    EXPECT_EQ(labels[1].corner, (PlotPoint{95 - 5 - 30, 15})) << "left of its symbol";
    EXPECT_EQ(labels[2].corner, (PlotPoint{7, 75}));
}

TEST_F(PlotPlacementTest, TagsOfADenseTrackSystemOverlapLessThanHalfAsMuchAsAtTheirOldFixedPlace) {
    test::PutSampleTraffic(ctx.flights, 400);
    Redraw();
    Redraw();
    std::vector<PlotBox> fixedPlace;
    for (const FlightSymbol& symbol : plot.picture.symbols) {
        const PlotBox placed = TagBoxOf(plot, symbol.slot, OnPlot(symbol.slot).tag, ctx.ports.measure);
        // Each tag box is moved so its corner sits on the symbol's centre, keeping its measured
        // size; that gives the overlap the placed tags are compared against.
        fixedPlace.push_back({symbol.centre.x, symbol.centre.y, placed.width, placed.height});
    }
    const int before = OverlapOfTags(fixedPlace), after = OverlapOfTags(TagBoxes());
    ASSERT_GT(before, 0);
    EXPECT_LE(after * 2, before) << "overlap at the fixed place " << before << ", placed " << after;

    // Nothing changes: no tag moves, now or a minute later.
    const std::vector<PlotBox> settled = TagBoxes();
    Redraw();
    EXPECT_EQ(TagBoxes(), settled);
    // kTagStaysSeconds + 1 seconds later, the layout is still unchanged.
    fakes.clock.local = fakes.clock.local.AddSeconds(kTagStaysSeconds + 1);
    Redraw();
    EXPECT_EQ(TagBoxes(), settled);
}

TEST_F(PlotPlacementTest, APlacedTagMovesOnlyForAQuarterLessOverlapAndAtMostOnceAMinute) {
    AddFlight(0, "TST123", 55.0, -30.0);
    Redraw();
    Redraw();
    const PlotPoint mine = OnPlot(0).symbol;
    const PlotBox first = TagBoxOf(plot, 0, OnPlot(0).tag, ctx.ports.measure);
    // A lone flight's tag is 42 by 24 and goes to place 0 around its symbol.
    EXPECT_EQ(first, TagPlaceBox(mine, 42, 24, 0));

    // Another flight comes to lie right on the tag's place.
    AddFlight(1, "TST456", 54.5, -29.0);
    // This puts TST456's symbol on the middle of the first tag box (12 and 21 are half of 24 and
    // 42), using 30 pixels a degree of latitude and 20 of longitude.
    ctx.flights[1].PosLat = 55.0 - (first.top + 12 - mine.y) / 30.0;
    ctx.flights[1].PosLon = -30.0 + (first.left + 21 - mine.x) / 20.0;
    struct Step {
        const char* meaning;
        int seconds;
        bool moved;
    } steps[] = {
        {"at once: not yet a minute since it was placed", 6, false},
        {"still within the minute", 59, false},
        {"a minute on it moves clear", 61, true},
    };
    // Seconds are counted from the clock at the first placement, so the tag may only move once
    // more than a minute has passed.
    const DateTime placedAt = fakes.clock.local;
    for (const Step& step : steps) {
        fakes.clock.local = placedAt.AddSeconds(step.seconds);
        Redraw();
        EXPECT_EQ(!(TagBoxOf(plot, 0, OnPlot(0).tag, ctx.ports.measure) == first), step.moved) << step.meaning;
    }
}

TEST_F(PlotPlacementTest, ATagDraggedByHandStaysWhereItWasPutAcrossZooms) {
    AddFlight(0, "TST123", 55.0, -30.0);
    AddFlight(1, "TST456", 55.0, -29.5);
    Redraw();
    Redraw();
    DataTag_MouseDown(ctx, plot, 0, kLeftButton);
    const PlotPoint symbol = OnPlot(0).symbol;
    // The pointer is released at the tag's middle (plus 21 and 12), so the corner lands 60 left of
    // and 50 above the symbol; the checks below expect that offset to stay the same at every zoom
    // and after 120 seconds.
    picPlot_MouseMove(ctx, plot, kLeftButton, {symbol.x - 60 + 21, symbol.y - 50 + 12});
    picPlot_MouseUp(ctx);
    for (const int zoom : {0, 3, 8}) {
        plot.view = HeldOnChart({{55.0, -30.0}, zoom});
        fakes.clock.local = fakes.clock.local.AddSeconds(120);
        Redraw();
        EXPECT_EQ(OnPlot(0).tagCorner, (PlotPoint{OnPlot(0).symbol.x - 60, OnPlot(0).symbol.y - 50})) << zoom;
    }
}

TEST(LeaderLine, StopsWhereItMeetsItsTag) {
    const PlotBox tag{100, 100, 40, 20};
    struct Case {
        const char* meaning;
        PlotPoint from, to, end;
    } cases[] = {
        {"from the left, at the left edge", {60, 110}, {120, 110}, {100, 110}},
        {"from above left, at the top edge", {100, 60}, {120, 110}, {116, 100}},
        {"from below, at the bottom edge", {120, 150}, {120, 110}, {120, 119}},
        {"a symbol under its tag draws no line", {110, 105}, {120, 110}, {110, 105}},
        {"a line that never reaches the tag ends where it was going", {0, 0}, {50, 50}, {50, 50}},
    };
    // Coming from (100, 60), the line reaches the top edge y = 100 at 40 of its 50 rows down, so x
    // = 100 + 20 * 0.8 = 116. From below it stops at y = 119, the tag's last row; a start already
    // inside the tag, or a line that never reaches it, returns the point itself or the line's end.
    for (const Case& c : cases) EXPECT_EQ(WhereLineMeets(c.from, c.to, tag), c.end) << c.meaning;
}

}  // namespace
}  // namespace skua
