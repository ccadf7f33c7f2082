#include "handoff_record.h"

#include "core/record_layout.h"

namespace skua {

std::string HandoffRecord(const FlightSlot& f) { return BuildRecord(kHandoffRecord, f, kFieldSeparator, true); }

}  // namespace skua
