/*
 * Drives the plot redraw through PlotFixture. Each test puts flights in the fixture's store, calls
 * Redraw, then reads the symbols from plot.picture and each slot's tag state from OnPlot. Tag
 * sizes come from the fixture's fake text measure, so a caption set on one redraw only shapes the
 * leader line on the next. Other tests cover colour choice, which handoff states are drawn,
 * dragging a tag, clearing a slot, caption text and the track overlay, whose fetch requests the
 * fixture counts in fetches.
 */
#include "views/plot_redraw.h"

#include <gtest/gtest.h>

#include "../support/network_sky.h"
#include "plot_fixture.h"
#include "core/zulu.h"
#include "views/data_tags.h"
#include "views/flight_colour.h"
#include "views/plot_colours.h"

namespace skua {
namespace {

using test::PlotFixture;

// Adds nothing to PlotFixture; the tests use its store (ctx), screen (s), plot, resolver and
// fetches counter.
struct PlotRedrawTest : PlotFixture {};

// 1160 x 630: 20 pixels a degree of longitude, 30 a degree of latitude.
constexpr PlotPoint At5530{660, 300};

// Clicking the map button hides the frames and lists, raises the plot above Frame2 and gives it
// focus. The one flight is drawn by the click itself.
TEST_F(PlotRedrawTest, FddShowsThePlotInFrontOfTheViewsAndTheFormAndDrawsIt) {
    AddFlight(0, "TST123", 55.0, -30.0);
    s.Frame1.visible = true;
    s.List1.visible = true;
    s.txtNATS.visible = true;
    cmdMap_Click(ctx, plot, resolver, [this] { ++fetches; });
    EXPECT_TRUE(s.picPlot.visible);
    EXPECT_FALSE(s.Frame1.visible);
    EXPECT_FALSE(s.List1.visible);
    EXPECT_FALSE(s.txtNATS.visible);
    EXPECT_GT(s.picPlot.z, s.Frame2.z);
    EXPECT_EQ(s.focus, "picPlot");
    EXPECT_EQ(plot.picture.symbols.size(), 1u);
}

TEST_F(PlotRedrawTest, NewFlightOnAClearPlotGetsItsTagBelowRightOfItsSymbolAndTheLeaderToTheTagMiddle) {
    AddFlight(4, "TST123", 55.0, -30.0);
    Redraw();

    // The fake measure: 6 pixels a character, 12 a line; "TST123" / "350<M82" is 42 x 24.
    const PlotBox below = TagPlaceBox(At5530, 42, 24, 0);
    // TagPlaceBox's first choice, index 0, puts the tag's corner kSymbolRadius - 2 pixels right of
    // and below the symbol's centre.
    EXPECT_EQ(below.left, At5530.x + kSymbolRadius - 2);
    EXPECT_EQ(below.top, At5530.y + kSymbolRadius - 2);
    EXPECT_EQ(OnPlot(4).symbol.x, At5530.x);
    EXPECT_EQ(OnPlot(4).symbol.y, At5530.y);
    EXPECT_EQ(OnPlot(4).tagCorner, (PlotPoint{below.left, below.top}));
    EXPECT_TRUE(OnPlot(4).tag.visible);
    EXPECT_EQ(OnPlot(4).tag.left, below.left);
    EXPECT_EQ(OnPlot(4).tag.top, below.top);
    EXPECT_EQ(OnPlot(4).tag.caption, "TST123\r\n350<M82");
    ASSERT_EQ(plot.picture.symbols.size(), 1u);
    const FlightSymbol& symbol = plot.picture.symbols[0];
    EXPECT_EQ(symbol.slot, 4);
    EXPECT_EQ(symbol.centre, At5530);
    // The tag had no text yet, measured as one empty line: the leader line ends at the
    // tag's left edge, half a line down.
    EXPECT_EQ(symbol.leaderEnd, (PlotPoint{below.left, below.top + 6}));

    // The first redraw set the caption, so this one measures it. The leader now ends at the middle
    // of the 42 x 24 tag, 21 right of its corner and 12 down.
    Redraw();
    EXPECT_EQ(plot.picture.symbols[0].leaderEnd, (PlotPoint{below.left + 21, below.top + 12}));
}

// A dragged tag is kept as an offset from its symbol, so it follows the flight.
TEST_F(PlotRedrawTest, DraggedTagKeepsItsOffsetAsTheFlightMoves) {
    FlightSlot& f = AddFlight(0, "TST123", 55.0, -30.0);
    Redraw();
    Redraw();  // the tag now has its text, 42 x 24

    // The move leaves the pointer at the tag's middle. The pointer at (721, 312), less half of 42
    // x 24, gives the corner (700, 300): 40 pixels right of the symbol and level with it.
    DataTag_MouseDown(ctx, plot, 0, kLeftButton);
    picPlot_MouseMove(ctx, plot, kLeftButton, {At5530.x + 21 + 40, At5530.y + 12});
    picPlot_MouseUp(ctx);
    EXPECT_EQ(OnPlot(0).tagCorner.x, At5530.x + 40);
    EXPECT_EQ(OnPlot(0).tagCorner.y, At5530.y);

    f.PosLon = -29.0;  // 20 pixels east
    f.PosLat = 54.0;   // 30 pixels south
    // The stored (40, 0) offset is added to the new symbol position (680, 330), and the leader
    // again ends at the tag's middle.
    Redraw();
    const FlightOnPlot& onPlot = OnPlot(0);
    EXPECT_EQ(onPlot.symbol.x, At5530.x + 20);
    EXPECT_EQ(onPlot.symbol.y, At5530.y + 30);
    EXPECT_EQ(onPlot.tagCorner.x, onPlot.symbol.x + 40);
    EXPECT_EQ(onPlot.tagCorner.y, onPlot.symbol.y);
    EXPECT_EQ(onPlot.tag.left, onPlot.tagCorner.x);
    EXPECT_EQ(plot.picture.symbols[0].leaderEnd, (PlotPoint{onPlot.tagCorner.x + 21, onPlot.tagCorner.y + 12}));
}

// The network sees the flight on its leg 1,000 ft above its level twice: a level deviation.
void SeenOffLevel(ConformanceAlerts& alerts, const FlightStore& flights, const OceanicArea& area,
                  WaypointResolver& resolver, HistoryLog& history) {
    // Each pass applies one position at 36000 ft, stamped t, then runs the conformance check, so
    // the alerts see two sightings 15 seconds apart.
    NetworkTraffic traffic;
    const int64_t now = UnixSeconds(DateTime{2026, 12, 4, 14, 15, 0});
    for (int64_t t : {now - 15, now}) {
        traffic.Apply({t, {test::PositionOf("TST123", {{50, -25}, 36000, 480, 270, t})}}, now);
        alerts.Check(flights, traffic, {resolver, area, history}, {}, DateTime{2026, 12, 4, 14, 15, 0});
    }
}

// The circle takes the first of deviation, overdue and selection that applies, else the plain
// colour. The tag copies the circle unless there is any conflict, which makes it red. The words
// list conflict, level deviation and overdue in that order.
TEST_F(PlotRedrawTest, ColoursFollowSelectionConflictDeviationAndOverdueReports) {
    struct Case {
        const char* meaning;
        bool selected;
        int conflicts;
        bool deviating, overdue;
        uint32_t circle, tag;
        const char* words;  // the tag's alerts as a screen reader says them
    };
    const Case cases[] = {
        {"a flight is green", false, 0, false, false, kSymbolColour, kSymbolColour, "No alert"},
        {"the selected flight is yellow", true, 0, false, false, kSelectedColour, kSelectedColour, "No alert"},
        {"a conflict makes the tag red", false, 1, false, false, kSymbolColour, kConflictColour, "Conflict"},
        {"red wins over the selection", true, 2, false, false, kSelectedColour, kConflictColour, "Conflict"},
        {"an overdue flight is magenta", false, 0, false, true, kOverdueColour, kOverdueColour, "Overdue"},
        {"overdue outweighs the selection", true, 0, false, true, kOverdueColour, kOverdueColour, "Overdue"},
        {"red still wins on the tag", false, 1, false, true, kOverdueColour, kConflictColour, "Conflict, overdue"},
        {"a deviating flight is orange", false, 0, true, false, kDeviationColour, kDeviationColour,
         "Level deviation"},
        {"deviation outweighs overdue and the selection", true, 0, true, true, kDeviationColour, kDeviationColour,
         "Level deviation, overdue"},
        {"red wins over the deviation on the tag", false, 1, true, true, kDeviationColour, kConflictColour,
         "Conflict, level deviation, overdue"},
    };
    const OceanicArea area;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        ConformanceAlerts alerts;
        // A new ConformanceAlerts for each case keeps one case's sightings out of the next; the
        // plot reads alerts through this pointer.
        plot.conformance = &alerts;
        FlightSlot& f = AddFlight(7, "TST123", 55.0, -30.0);
        f.Conflicts = c.conflicts;
        if (c.deviating) SeenOffLevel(alerts, ctx.flights, area, resolver, ctx.history);
        // A next-waypoint estimate of 1405 is taken as overdue against the fixture's clock.
        if (c.overdue) f.WPT2Z = "1405";
        // DragSlot marks the selection; no flight is in slot 3, so 3 selects nothing.
        ctx.state.DragSlot = c.selected ? 7 : 3;
        Redraw();
        ASSERT_EQ(plot.picture.symbols.size(), 1u);
        EXPECT_EQ(plot.picture.symbols[0].colour, c.circle);
        EXPECT_EQ(plot.picture.symbols[0].conflict, c.conflicts > 0);
        EXPECT_EQ(OnPlot(7).tag.textColour, c.tag);
        EXPECT_EQ(AlertWords(AlertsOf(ctx, plot, 7, ZuluNow(fakes.clock))), c.words);
    }
}

// Flights in handoff states 0 and 2 keep their symbols and tags. In states 1 and 3 they lose the
// tags the first redraw showed, and a visible tag on an empty slot is hidden too.
TEST_F(PlotRedrawTest, OnlyHeldFlightsAreDrawnAndTheOthersTagsHidden) {
    for (int state : {0, 1, 2, 3}) AddFlight(state, "TST" + std::to_string(state), 55.0, -30.0);
    Redraw();  // all four drawn, tags shown
    for (int state : {0, 1, 2, 3}) ctx.flights[state].HandoffState = static_cast<HandoffState>(state);
    OnPlot(5).tag.visible = true;  // a free slot's tag
    Redraw();

    // Symbols come out in slot order.
    ASSERT_EQ(plot.picture.symbols.size(), 2u);
    EXPECT_EQ(plot.picture.symbols[0].slot, 0);
    EXPECT_EQ(plot.picture.symbols[1].slot, 2);
    EXPECT_TRUE(OnPlot(0).tag.visible);
    EXPECT_FALSE(OnPlot(1).tag.visible);
    EXPECT_TRUE(OnPlot(2).tag.visible);
    EXPECT_FALSE(OnPlot(3).tag.visible);
    EXPECT_FALSE(OnPlot(5).tag.visible);
}

// Without a latitude the flight gets no symbol. Its tag stays up with the last drawn caption,
// still 350 though FL is now 370, and the stored symbol position is kept.
TEST_F(PlotRedrawTest, FlightWithoutPositionKeepsItsTagAndGetsNoSymbol) {
    FlightSlot& f = AddFlight(2, "TST123", 55.0, -30.0);
    Redraw();
    f.PosLat = kNoValue;
    f.FL = "370";
    Redraw();
    EXPECT_TRUE(plot.picture.symbols.empty());
    EXPECT_TRUE(OnPlot(2).tag.visible);
    EXPECT_EQ(OnPlot(2).tag.caption, "TST123\r\n350<M82");
    EXPECT_EQ(OnPlot(2).symbol.x, At5530.x);
}

// Clearing the slot in the store alone resets the plot's record for it. Both points go to (-1,
// -1), and the tag is emptied, hidden and parked at 9999, but keeps the colours its last selection
// gave it.
TEST_F(PlotRedrawTest, ClearedSlotGetsAHiddenUnplacedTagThatKeepsItsColourAndBackground) {
    AddFlight(3, "TST123", 55.0, -30.0);
    Redraw();
    DataTag_MouseDown(ctx, plot, 3, kLeftButton);  // yellow on black
    DataTag_MouseUp(ctx);
    ASSERT_NE(plot.flights.ShownTag(3, ctx.flights), nullptr);

    ctx.flights.ClearSlot(3);
    EXPECT_EQ(plot.flights.ShownTag(3, ctx.flights), nullptr);
    const FlightOnPlot& onPlot = OnPlot(3);
    EXPECT_EQ(onPlot.symbol, (PlotPoint{-1, -1}));
    EXPECT_EQ(onPlot.tagCorner, (PlotPoint{-1, -1}));
    EXPECT_FALSE(onPlot.tag.visible);
    EXPECT_EQ(onPlot.tag.caption, "");
    EXPECT_EQ(onPlot.tag.left, 9999);
    EXPECT_EQ(onPlot.tag.top, 9999);
    EXPECT_EQ(onPlot.tag.textColour, kSelectedColour);
    EXPECT_TRUE(onPlot.tag.opaque);
}

// With a button held, the redraw still draws the loaded track but skips every flight. The tag
// corner stays at -1, never placed.
TEST_F(PlotRedrawTest, RedrawWhileATagIsHeldDrawsNoFlights) {
    AddFlight(0, "TST123", 55.0, -30.0);
    ctx.state.MouseIsDown = true;
    s.mnuNATSFDDDisplay.value = 1;
    ctx.state.NATLoaded = true;
    ctx.state.NATLines[0] = "A ERAKA MOATT";
    Redraw();
    EXPECT_TRUE(plot.picture.symbols.empty());
    EXPECT_EQ(plot.picture.tracks.size(), 1u);
    EXPECT_EQ(OnPlot(0).tagCorner.x, -1);
}

// The second line is FL, then '<' for west or '>' otherwise, then M and the Mach. A third line,
// EQPT, a space and OrigDest, appears when either is set.
TEST_F(PlotRedrawTest, TagCaption) {
    struct Case {
        const char* meaning;
        const char *eastWest, *eqpt, *origDest, *caption;
    };
    const Case cases[] = {
        {"westbound, two lines", "W", "", "", "TST123\r\n350<M82"},
        {"eastbound", "E", "", "", "TST123\r\n350>M82"},
        {"no direction counts as east", "", "", "", "TST123\r\n350>M82"},
        {"equipment adds a third line", "W", "B744", "", "TST123\r\n350<M82\r\nB744 "},
        {"origin and destination", "W", "B744", "KJFK/EGLL", "TST123\r\n350<M82\r\nB744 KJFK/EGLL"},
        {"origin and destination alone", "E", "", "KJFK/EGLL", "TST123\r\n350>M82\r\n KJFK/EGLL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        FlightSlot f;
        f.Flightnum = "TST123";
        f.FL = "350";
        f.Mach = "82";
        f.EastWest = DirectionFromText(c.eastWest);
        f.EQPT = c.eqpt;
        f.OrigDest = c.origDest;
        // Starting from text shows that BuildTagCaption replaces the caption rather than adding to
        // it.
        std::string caption = "left over";
        BuildTagCaption(f, caption);
        EXPECT_EQ(caption, c.caption);
    }
}

// With the overlay chosen but no message loaded, each redraw asks for the message once and draws
// nothing. With the overlay off, it asks no more.
TEST_F(PlotRedrawTest, OverlayWithoutMessageFetchesOnEveryRedrawAndDrawsNoTracks) {
    s.mnuNATSFDDDisplay.value = 1;
    ctx.state.NATLines[0] = "A ERAKA MOATT";
    Redraw();
    Redraw();
    EXPECT_EQ(fetches, 2);
    EXPECT_TRUE(plot.picture.tracks.empty());

    s.mnuNATSFDDDisplay.value = 0;
    Redraw();
    EXPECT_EQ(fetches, 2);
}

// A track is a name, then fixes. Known fixes become points, here ERAKA at 58.0, -10.0 and MOATT at
// 58.025, -59.9283. A track with one fix is not drawn.
TEST_F(PlotRedrawTest, TracksRunThroughTheirResolvedFixes) {
    s.mnuNATSFDDDisplay.value = 1;
    ctx.state.NATLoaded = true;
    auto& lines = ctx.state.NATLines;
    lines[0] = "A ERAKA  XYZZY 5530 MOATT\r";  // unknown fix left out, the message's CR ignored
    lines[1] = "B ERAKA";                      // one fix: nothing, not even the name
    lines[3] = "C 5020 5030";                  // empty lines in between are skipped
    lines[100] = "D 5020 5030";                // beyond the hundred lines drawn
    Redraw();

    ASSERT_EQ(plot.picture.tracks.size(), 2u);
    const TrackLine& a = plot.picture.tracks[0];
    EXPECT_EQ(a.name, "A");
    ASSERT_EQ(a.points.size(), 3u);
    EXPECT_EQ(a.points[0], PlotProjection(1160, 630).Project(58.0, -10.0));
    EXPECT_EQ(a.points[1], At5530);
    EXPECT_EQ(a.points[2], PlotProjection(1160, 630).Project(58.025, -59.9283));
    EXPECT_EQ(plot.picture.tracks[1].name, "C");
    // Only the unknown fix is reported, once.
    Redraw();
    EXPECT_EQ(resolver.UnidentifiedCount(), 1);
    EXPECT_EQ(s.listHistory.lines.back(), "1415 UNID WPT XYZZY");
}

// A line of 30 fixes, 5510 to 5539, is cut after the nineteenth, so the last point is 5528, at
// 55.0, -28.0.
TEST_F(PlotRedrawTest, TrackTakesAtMostNineteenFixes) {
    s.mnuNATSFDDDisplay.value = 1;
    ctx.state.NATLoaded = true;
    std::string line = "E";
    for (int lon = 10; lon < 40; ++lon) line += " 55" + std::to_string(lon);
    ctx.state.NATLines[0] = line;
    Redraw();
    ASSERT_EQ(plot.picture.tracks.size(), 1u);
    EXPECT_EQ(plot.picture.tracks[0].points.size(), 19u);
    EXPECT_EQ(plot.picture.tracks[0].points.back(), PlotProjection(1160, 630).Project(55.0, -28.0));
}

}  // namespace
}  // namespace skua
