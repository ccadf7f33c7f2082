#include "flight_upload.h"

namespace skua {

const std::array<RecordField, 16> kFlightRecord{
    &FlightSlot::Flightnum, RoutePointField{&FlightSlot::WPT1},     &FlightSlot::WPT1Z,  &FlightSlot::FL,
    &FlightSlot::Mach,      RoutePointField{&FlightSlot::WPT2},     &FlightSlot::WPT2Z,  RoutePointField{&FlightSlot::WPT3},
    &FlightSlot::EastWest,  WholeNumberField{&FlightSlot::Inbound, 1}, &FlightSlot::Fplan,
    &FlightSlot::Track,     &FlightSlot::SELCAL,   &FlightSlot::OrigDest, &FlightSlot::EQPT,
    &FlightSlot::Notes,
};

std::string BuildFlightUpload(const FlightStore& flights) {
    std::string upload;
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        if (!flights.IsHeld(slot)) continue;
        upload += BuildRecord(kFlightRecord, flights[slot], "||", false);
        upload += "::";
    }
    return upload;
}

}  // namespace skua
