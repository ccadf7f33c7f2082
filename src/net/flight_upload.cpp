#include "flight_upload.h"

namespace skua {

std::string BuildFlightUpload(const FlightStore& flights) {
    std::string upload;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot)) continue;
        upload += BuildRecord(kFlightRecordFormat, flights[slot]);
        upload += kRecordSeparator;
    }
    return upload;
}

}  // namespace skua
