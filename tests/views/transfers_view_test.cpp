/*
 * Checks the transfers list. TransferLine formats one flight into fixed columns, and
 * TransfersViewLines groups flights into pending, received and sent sections.
 * cmdViewTransfers_Click shows those lines in place of the other lists. Put gives every slot the
 * same route, times, level and speed, so only callsign, handoff state and facility vary.
 */
#include "views/transfers_view.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"

namespace skua {
namespace {

using Lines = std::vector<std::string>;

const std::string kRule(63, '=');
const std::string kUnderline = "-------  -----  ----  ----  ----  -----------------------------";

std::string Heading(const std::string& facilityTitle) {
    std::string h = "FLIGHT   WAYPT  ZULU  FLVL  MACH  " + facilityTitle;
    // The fixed headings take 34 columns; the facility title is padded out to the 63 of kRule.
    return h + std::string(63 - h.size(), ' ');
}

struct TransfersViewTest : test::ContextFixture {

    FlightSlot& Put(int slot, const std::string& callsign, HandoffState state, const std::string& facility) {
        FlightSlot& f = ctx.flights[slot];
        f.Flightnum = callsign;
        f.WPT1 = "CYMON";
        f.WPT1Z = "1150";
        f.WPT2 = "50/30";
        f.WPT2Z = "1234";
        f.FL = "350";
        f.Mach = "82";
        f.HandoffState = state;
        f.HandoffFacility = facility;
        return f;
    }
};

TEST_F(TransfersViewTest, LineEndsInTheBlankAndTheNotes) {
    FlightSlot& f = Put(0, "TST123", HandoffState::Pending, "EGGX");
    // The columns are callsign, waypoint and time, each padded; F with the level; M with the Mach
    // zero-filled to three digits; then facility, one space and the notes. An inbound flight shows
    // WPT1 and its time instead.
    EXPECT_EQ(TransferLine(f), "TST123   50/30  1234  F350  M082  EGGX ");
    f.Notes = "REQ 370";
    EXPECT_EQ(TransferLine(f), "TST123   50/30  1234  F350  M082  EGGX REQ 370");
    f.Inbound = 1;
    f.HandoffFacility = "";
    EXPECT_EQ(TransferLine(f), "TST123   CYMON  1150  F350  M082   REQ 370");
}

TEST_F(TransfersViewTest, NoTransferGivesOneLine) {
    Put(0, "OWN", HandoffState::Own, "EGGX");  // a facility alone does not make a transfer
    cmdViewTransfers_Click(ctx);
    EXPECT_EQ(ctx.screen.listTransfers.lines, (Lines{"NO PENDING TRANSFERS"}));
}

TEST_F(TransfersViewTest, SectionsInOrderWithTheirBlankLines) {
    Put(0, "SENT1", HandoffState::HandedOff, "CZQX");
    Put(1, "RCVD1", HandoffState::Accepted, "BIRD");
    Put(2, "PEND1", HandoffState::Pending, "EGGX");
    Put(3, "OWN", HandoffState::Own, "");
    Put(4, "PEND2", HandoffState::Pending, "LPPO");
    cmdViewTransfers_Click(ctx);
    // Sections run pending, received, sent. Pending and received each end with two single-space
    // lines.
    const Lines expected{
        "PENDING TRANSFERS",  kRule, Heading("PENDING FROM"), kUnderline,
        "PEND1    50/30  1234  F350  M082  EGGX ",
        "PEND2    50/30  1234  F350  M082  LPPO ",
        " ", " ",
        "RECEIVED TRANSFERS", kRule, Heading("RECEIVED FROM"), kUnderline,
        "RCVD1    50/30  1234  F350  M082  BIRD ",
        " ", " ",
        "SENT TRANSFERS",     kRule, Heading("SENT TO"),       kUnderline,
        "SENT1    50/30  1234  F350  M082  CZQX ",
    };
    EXPECT_EQ(ctx.screen.listTransfers.lines, expected);
    EXPECT_TRUE(ctx.screen.listTransfers.visible);
    EXPECT_FALSE(ctx.screen.List1.visible || ctx.screen.List1Alpha.visible || ctx.screen.Frame1.visible);
}

TEST_F(TransfersViewTest, SectionsPresentOnlyWhenTheyHaveFlights) {
    Put(0, "SENT1", HandoffState::HandedOff, "CZQX");
    EXPECT_EQ(TransfersViewLines(ctx.flights),
              (Lines{"SENT TRANSFERS", kRule, Heading("SENT TO"), kUnderline, "SENT1    50/30  1234  F350  M082  CZQX "}));
    // Clearing first keeps the sent flight's fields out of the received one.
    ctx.flights.ClearSlot(0);
    Put(0, "RCVD1", HandoffState::Accepted, "BIRD");
    EXPECT_EQ(TransfersViewLines(ctx.flights), (Lines{"RECEIVED TRANSFERS", kRule, Heading("RECEIVED FROM"), kUnderline,
                                                      "RCVD1    50/30  1234  F350  M082  BIRD ", " ", " "}));
}

}  // namespace
}  // namespace skua
