/*
 * Checks FlightStore's slot table, in which a slot is free when its Flightnum is empty. The tests
 * cover the lowest-free-slot search, exact callsign lookup, what ClearSlot resets and counts, and
 * which hand-off states count as held.
 */
#include "core/flight_store.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

TEST(FlightStore, EmptyTableFindsNothingAndOffersSlotZero) {
    FlightStore store;
    EXPECT_EQ(store.FirstFreeSlot(), 0);
    EXPECT_FALSE(store.FindSlotByCallsign("ABC123"));
    // Free slots have an empty callsign, yet looking up "" finds no slot.
    EXPECT_FALSE(store.FindSlotByCallsign(""));  // the free slots' empty callsign is no flight
    EXPECT_FALSE(store.IsOccupied(0));
}

TEST(FlightStore, FreedLowSlotIsReusedFirst) {
    FlightStore store;
    // With slots 0 to 3 filled, clearing slot 0 makes it the first free slot again, ahead of slot
    // 4.
    for (int slot = 0; slot < 4; ++slot) store[slot].Flightnum = "F" + std::to_string(slot);
    store.ClearSlot(0);
    EXPECT_EQ(store.FirstFreeSlot(), 0);
}

TEST(FlightStore, LookupIsExactAndLowestSlotWins) {
    FlightStore store;
    store[3].Flightnum = "ABC123";
    store[7].Flightnum = "ABC123";
    // Of two slots with the same callsign, the lower one, 3, is found; the match is case- and
    // blank-sensitive.
    EXPECT_EQ(store.FindSlotByCallsign("ABC123"), 3);
    EXPECT_FALSE(store.FindSlotByCallsign("abc123"));
    EXPECT_FALSE(store.FindSlotByCallsign("ABC123 "));
}

TEST(FlightStore, ClearingResetsDerivedFieldsButKeepsConflicts) {
    FlightStore store;
    // f refers into the store, so it shows the cleared values after ClearSlot.
    FlightSlot& f = store[5];
    f.Flightnum = "BAW1";
    f.Conflicts = 2;
    f.HandoffState = HandoffState::HandedOff;
    store.ClearSlot(5);
    EXPECT_EQ(f.Flightnum, "");
    EXPECT_EQ(f.HandoffState, HandoffState::Own);
    // Position and course are reset to 999.
    EXPECT_EQ(f.PosLat, 999.0);
    EXPECT_EQ(f.PosLon, 999.0);
    EXPECT_EQ(f.Course, 999.0);
    EXPECT_EQ(f.Conflicts, 2);
    // Each slot has its own count of clears: one for slot 5, none for slot 4.
    EXPECT_EQ(store.ClearCount(5), 1u);
    EXPECT_EQ(store.ClearCount(4), 0u);
}

TEST(FlightStore, FullTableHasNoFreeSlotAndHeldMeansOwned) {
    FlightStore store;
    for (int slot = 0; slot < kScannedSlots; ++slot) store[slot].Flightnum = "F" + std::to_string(slot);
    // With every scanned slot filled there is no free slot.
    EXPECT_FALSE(store.FirstFreeSlot());
    store[1].HandoffState = HandoffState::Pending;
    store[2].HandoffState = HandoffState::Accepted;
    store[3].HandoffState = HandoffState::HandedOff;
    // Held means Own or Accepted; Pending and HandedOff are not held, and an index past the table
    // gives false.
    EXPECT_TRUE(store.IsHeld(0));
    EXPECT_FALSE(store.IsHeld(1));
    EXPECT_TRUE(store.IsHeld(2));
    EXPECT_FALSE(store.IsHeld(3));
    EXPECT_FALSE(store.IsHeld(1000));
}

}  // namespace
}  // namespace skua
