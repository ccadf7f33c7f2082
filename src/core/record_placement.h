#pragma once
// Putting the flights of a file into the flight table: the one rule shared by the session
// load and the strip-sheet import.
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "flight_store.h"
#include "record_layout.h"

namespace skua {

// A record longer than this is not a flight strip but damage (a session line with a long
// route and notes is a few hundred bytes).
inline constexpr size_t kMaxRecordBytes = 64 * 1024;

// What became of the records of a file.
struct RecordsPlaced {
    int placed = 0;      // now in the table
    int damaged = 0;     // wrong field count, binary bytes, or too long
    int duplicates = 0;  // callsign already in the table: the table's flight is kept
    int noRoom = 0;      // sound, but all 1000 slots were taken
};

// Reads one record; nothing when it is not sound.
using RecordReader = std::function<std::optional<FlightSlot>(std::string_view)>;

// Each sound record goes into the lowest free slot, in file order, which is cleared first
// and then takes the layout's fields. Empty records and records without a callsign name no
// flight and are passed over silently. A flight already in the table is never overwritten.
RecordsPlaced PlaceRecords(std::span<const std::string_view> records, const RecordReader& read, FlightLayout layout,
                           FlightStore& flights);

}  // namespace skua
