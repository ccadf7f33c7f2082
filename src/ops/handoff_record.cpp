/*
 * Builds a flight's handoff record from the shared layout kHandoffRecordFormat.
 */
#include "handoff_record.h"

#include "core/record_layout.h"

namespace skua {

std::string HandoffRecord(const FlightSlot& f) { return BuildRecord(kHandoffRecordFormat, f); }

}  // namespace skua
