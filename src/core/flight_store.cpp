/*
 * Converts directions to and from their stored letters, and answers slot questions for the flight
 * table: occupancy, held state, free slots, callsign lookup and clearing. Every scan stops at
 * kScannedSlots, so slot 1000 is never found free and never matched by callsign.
 */
#include "flight_store.h"

namespace skua {

std::string_view DirectionText(Direction direction) {
    switch (direction) {
        case Direction::East: return "E";
        case Direction::West: return "W";
        case Direction::None: break;
    }
    return "";
}

// Compares against DirectionText itself, so the letters are written in one place; "", "e" and "X"
// all read as none.
Direction DirectionFromText(std::string_view text) {
    if (text == DirectionText(Direction::East)) return Direction::East;
    if (text == DirectionText(Direction::West)) return Direction::West;
    return Direction::None;
}

bool FlightStore::IsHeld(int slot) const {
    const FlightSlot& f = m_slots[slot];
    return !f.Flightnum.empty() && (f.HandoffState == HandoffState::Own || f.HandoffState == HandoffState::Accepted);
}

std::optional<int> FlightStore::FirstFreeSlot() const {
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (m_slots[slot].Flightnum.empty()) return slot;
    return std::nullopt;
}

int FlightStore::FreeSlotCount() const {
    int free = 0;
    for (int slot = 0; slot < kScannedSlots; ++slot) free += m_slots[slot].Flightnum.empty() ? 1 : 0;
    return free;
}

std::optional<int> FlightStore::FindSlotByCallsign(const std::string& callsign) const {
    if (callsign.empty()) return std::nullopt;  // a blank list line names no flight
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (m_slots[slot].Flightnum == callsign) return slot;
    return std::nullopt;
}

void FlightStore::ClearSlot(int slot) {
    FlightSlot& f = m_slots[slot];
    // Conflicts is saved across the reset and put back. Every other field takes FlightSlot's
    // default, and then position and course take kNoValue, because that default is 0.
    const int32_t conflicts = f.Conflicts;
    f = FlightSlot{};
    f.Conflicts = conflicts;
    f.PosLat = f.PosLon = f.Course = kNoValue;
    // Bumped on every clear, even of a slot that was already free, so a view that compares counts
    // always sees a change.
    ++m_clearCounts[slot];
}

}  // namespace skua
