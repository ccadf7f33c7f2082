#include "record_placement.h"

#include <string>
#include <unordered_set>

#include "wire/split.h"

namespace skua {

RecordsPlaced PlaceRecords(std::span<const std::string_view> records, const RecordReader& read, FlightLayout layout,
                           FlightStore& flights) {
    RecordsPlaced outcome;
    // Callsigns in the table, and the next slot to try: nothing frees a slot meanwhile, so
    // the search for a free slot never has to look back. Both keep a hostile file of many
    // records linear.
    std::unordered_set<std::string> callsigns;
    for (int slot = 0; slot < kScannedSlots; ++slot)
        if (flights.IsOccupied(slot)) callsigns.insert(flights[slot].Flightnum);
    int nextSlot = 0;
    for (std::string_view record : records) {
        if (record.empty()) continue;
        while (nextSlot < kScannedSlots && flights.IsOccupied(nextSlot)) ++nextSlot;
        if (nextSlot == kScannedSlots) {
            ++outcome.noRoom;
            continue;
        }
        const std::optional<FlightSlot> flight =
            record.size() <= kMaxRecordBytes && !HasBinaryBytes(record) ? read(record) : std::nullopt;
        if (!flight) {
            ++outcome.damaged;
            continue;
        }
        if (flight->Flightnum.empty()) continue;
        if (!callsigns.insert(flight->Flightnum).second) {
            ++outcome.duplicates;
            continue;
        }
        flights.ClearSlot(nextSlot);
        CopyRecordFields(layout, *flight, flights[nextSlot]);
        ++outcome.placed;
    }
    return outcome;
}

}  // namespace skua
