#include "handoff_record.h"

namespace skua {

std::string HandoffRecord(const FlightSlot& f) {
    std::string record;
    const std::string inbound = std::to_string(f.Inbound);
    for (const std::string* field : {&f.Flightnum, &f.WPT1, &f.WPT1Z, &f.FL, &f.Mach, &f.WPT2, &f.WPT2Z, &f.WPT3,
                                     &f.EastWest, &inbound, &f.Fplan, &f.Track, &f.SELCAL, &f.OrigDest, &f.EQPT,
                                     &f.Notes, &f.HandoffFacility}) {
        record += *field;
        record += "||";
    }
    return record;
}

}  // namespace skua
