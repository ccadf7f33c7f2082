/*
 * Builds the poll upload by appending one record per held slot, scanning slots 0 to
 * kScannedSlots−1 in order into an initially empty string.
 */
#include "flight_upload.h"

#include "wire/service_protocol.h"

namespace skua {

std::string BuildFlightUpload(const FlightStore& flights) {
    std::string upload;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot)) continue;
        AppendUploadRecord(upload, BuildRecord(kFlightRecordFormat, flights[slot]));
    }
    return upload;
}

}  // namespace skua
