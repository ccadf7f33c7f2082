#pragma once
// The flight table: one slot per oceanic flight, the single store every part reads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skua {

inline constexpr int kSlotCount = 1001;   // slots 0..1000
inline constexpr int kScannedSlots = 1000;  // every scan runs over 0..999; 1000 never holds a flight
inline constexpr double kNoValue = 999.0;   // PosLat, PosLon, Course when unknown

// Where a flight stands between this controller and another. Stored as its digit (0 to 3) in
// the session file.
enum class HandoffState : int16_t {
    Own = 0,        // this controller's flight
    Pending = 1,    // received from another controller, not yet accepted
    Accepted = 2,   // received and accepted: this controller's flight now
    HandedOff = 3,  // handed off to another controller
};

// The way a flight crosses the ocean; none until its clearance or the extrapolation says.
// Stored as "E", "W" or "" in the session file and the records on the wire.
enum class Direction : uint8_t { None, East, West };

// "E", "W", or "" for none.
std::string_view DirectionText(Direction direction);
// A stored direction: any text but "E" and "W" reads as none (the extrapolation sets the
// direction again within a second).
Direction DirectionFromText(std::string_view text);

// One flight. Field names follow the flight form's boxes. Latitude north positive,
// longitude east positive, degrees.
struct FlightSlot {
    std::string Flightnum;  // callsign, upper case; "" marks a free slot
    std::string WPT1, WPT1Z;  // last reported point and its time "hhnn"
    std::string FL, Mach;     // "350", "82"
    std::string WPT2, WPT2Z;  // next point and its estimate
    std::string WPT3;         // point after the next
    Direction EastWest = Direction::None;
    bool Inbound = false;  // landbound: the lists show its last reported point and time
    std::string Fplan, Track, SELCAL, OrigDest, EQPT, Notes;
    int32_t Conflicts = 0;
    double PosLat = 0, PosLon = 0, Course = 0;  // derived every second; 999 = unknown once cleared
    skua::HandoffState HandoffState = skua::HandoffState::Own;
    std::string HandoffFacility, HandoffTime;
};

class FlightStore {
public:
    FlightSlot& operator[](int slot) { return m_slots[slot]; }
    const FlightSlot& operator[](int slot) const { return m_slots[slot]; }

    bool IsOccupied(int slot) const { return !m_slots[slot].Flightnum.empty(); }
    // Held: occupied and owned by this controller (handoff state 0 or 2). Only held flights
    // are listed, plotted and uploaded.
    bool IsHeld(int slot) const;
    // Lowest free slot 0..999, or none when all 1000 are taken.
    std::optional<int> FirstFreeSlot() const;
    // Free slots among 0..999: how many flights can still be received.
    int FreeSlotCount() const;
    // Lowest slot 0..999 whose callsign equals the text exactly (case-sensitive); the empty
    // text names no flight.
    std::optional<int> FindSlotByCallsign(const std::string& callsign) const;
    // Every field back to its cleared value. Conflicts is left for the next probe run.
    void ClearSlot(int slot);
    // How often the slot has been cleared: a view that keeps something per slot (the plot's
    // data tags) tells by it that the slot no longer holds the flight it knew.
    uint32_t ClearCount(int slot) const { return m_clearCounts[slot]; }

private:
    std::array<FlightSlot, kSlotCount> m_slots;
    std::array<uint32_t, kSlotCount> m_clearCounts{};
};

}  // namespace skua
