/*
 * Tests deleting a flight in two ways: DEL on the main list with the flight's line selected, and
 * DELETE in the open flight form. Each test runs once for every entry in kWays. It calls SetUp
 * again on each pass, so the two sample flights and the main list are rebuilt. On each pass,
 * choose puts the flight in front of the command, the fake dialog gives the controller's answer,
 * and then the command runs.
 */
#include "ops/flight_delete.h"

#include <functional>

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "../support/sample_flight.h"
#include "ops/open_flight.h"
#include "views/flight_lists.h"

namespace skua {
namespace {

struct FlightDeleteTest : test::ContextFixture {
    void SetUp() override {
        // Fills slots 2 and 5, with handoff and position values moved away from their reset
        // values, so the delete checks can see those fields cleared and slot 5 left alone.
        for (auto [slot, callsign] : {std::pair{2, "ABC123"}, std::pair{5, "DLH400"}}) {
            FlightSlot& f = test::PutSampleFlight(ctx.flights, slot, callsign);
            f.HandoffState = HandoffState::Accepted;
            f.HandoffFacility = "EGGX";
            f.PosLat = 50;
        }
        // Builds the main list from the table; SelectInList and the header-line test read s.List1
        // after this.
        cmdList_Click(ctx);
    }

    // Makes the main list's line of the flight current.
    void SelectInList(const std::string& callsign) {
        // rfind from position 0 only tests the prefix, and the trailing space stops "ABC123" from
        // also matching a longer callsign; if no line matches, the current line is left unchanged.
        for (size_t i = 0; i < s.List1.lines.size(); ++i)
            if (s.List1.lines[i].rfind(callsign + " ", 0) == 0) s.List1.SetCurrent(static_cast<int>(i));
    }
};

// choose makes the flight the target, by selecting it in the list or opening it in the form, and
// command is the click handler that asks and deletes.
struct Way {
    const char* name;
    std::function<void(FlightDeleteTest&, const std::string&)> choose;
    void (*command)(StationContext&);
};

const Way kWays[] = {
    {"DEL on the main list", [](FlightDeleteTest& t, const std::string& cs) { t.SelectInList(cs); }, cmdDelete_Click},
    {"DELETE in the form", [](FlightDeleteTest& t, const std::string& cs) { OpenFlight(t.ctx, cs); },
     cmdViewDelete_Click},
};

TEST_F(FlightDeleteTest, ConfirmedDeleteClearsTheSlotAndWritesTheDelLine) {
    for (const Way& way : kWays) {
        // SetUp is called again by hand on each pass, but the log is not reset by it, which is why
        // the final LogText holds one DEL line per way.
        SetUp();
        // Read before the delete so the check below can require exactly one more clear of slot 2.
        const uint32_t clearCount = ctx.flights.ClearCount(2);
        way.choose(*this, "ABC123");
        // The fake dialog takes its answers from this list; Ok confirms the delete.
        fakes.dialogs.answers = {DialogAnswer::Ok};
        way.command(ctx);

        ASSERT_FALSE(fakes.dialogs.asked.empty()) << way.name;
        const DialogRequest& asked = fakes.dialogs.asked.back();
        EXPECT_EQ(asked.text, "Delete ABC123?") << way.name;
        EXPECT_EQ(asked.title, "DELETE") << way.name;
        EXPECT_EQ(asked.buttons, DialogButtons::OkCancel) << way.name;

        const FlightSlot& f = ctx.flights[2];
        EXPECT_FALSE(ctx.flights.IsOccupied(2)) << way.name;
        EXPECT_EQ(f.WPT1, "") << way.name;
        EXPECT_EQ(f.HandoffState, HandoffState::Own) << way.name;
        EXPECT_EQ(f.HandoffFacility, "") << way.name;
        EXPECT_EQ(f.PosLat, kNoValue) << way.name;
        EXPECT_EQ(ctx.flights.ClearCount(2), clearCount + 1) << way.name;  // the plot drops its tag
        EXPECT_TRUE(ctx.flights.IsOccupied(5)) << way.name;

        // The line is the four-digit time, "DEL/ " and the callsign.
        EXPECT_EQ(s.listHistory.lines.back(), "1415 DEL/ ABC123") << way.name;
        // The history's current line follows the new last line.
        EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1) << way.name;
        EXPECT_EQ(ctx.showAfter, ShowAfter::MainList) << way.name;
    }
    // Both passes write to the same log, so the line appears twice, each ending in \r\n.
    EXPECT_EQ(LogText(), "1415 DEL/ ABC123\r\n1415 DEL/ ABC123\r\n");
}

TEST_F(FlightDeleteTest, CancelOrAFlightNoLongerThereChangesNothing) {
    for (const Way& way : kWays) {
        SetUp();
        way.choose(*this, "ABC123");
        fakes.dialogs.answers = {DialogAnswer::Cancel};
        way.command(ctx);
        EXPECT_TRUE(ctx.flights.IsOccupied(2)) << way.name;

        way.choose(*this, "ABC123");
        // The command still asks about ABC123, but slot 2 no longer holds that callsign, so the OK
        // answer deletes nothing.
        ctx.flights[2].Flightnum = "ABC999";  // changed behind the list's or form's back
        fakes.dialogs.answers = {DialogAnswer::Ok};
        way.command(ctx);
        EXPECT_EQ(fakes.dialogs.asked.back().text, "Delete ABC123?") << way.name;
        EXPECT_TRUE(ctx.flights.IsOccupied(2)) << way.name;
    }
    // Neither the cancelled nor the mismatched delete reached the history or the log on either
    // pass.
    EXPECT_EQ(s.listHistory.lines.size(), 0u);
    EXPECT_EQ(LogText(), "");
}

TEST_F(FlightDeleteTest, HeaderLineAsksButDeletesNothingAndNoLineAsksNothing) {
    s.List1.SetCurrent(0);
    ASSERT_EQ(s.List1.CurrentText().rfind("---------", 0), 0u);
    fakes.dialogs.answers = {DialogAnswer::Ok};
    cmdDelete_Click(ctx);
    EXPECT_EQ(fakes.dialogs.asked.back().text, "Delete ---------?");
    EXPECT_TRUE(ctx.flights.IsOccupied(2) && ctx.flights.IsOccupied(5));
    EXPECT_TRUE(s.listHistory.lines.empty());

    fakes.dialogs.asked.clear();
    // With no current line and an empty callsign box, neither command asks anything.
    s.List1.SetCurrent(-1);
    cmdDelete_Click(ctx);
    s.txtFlightnum.text = "";
    cmdViewDelete_Click(ctx);
    EXPECT_TRUE(fakes.dialogs.asked.empty());
}

}  // namespace
}  // namespace skua
