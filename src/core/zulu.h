#pragma once
// Zulu (UTC) time from the workstation's local clock.
#include "ports.h"

namespace skua {

// The current UTC date and time: local time minus the zone offset, read afresh on every
// call so a change of zone or of daylight saving takes effect at once.
DateTime ZuluNow(Clock& clock);
// A given local time converted to UTC with the zone's current offset.
DateTime ZuluNow(Clock& clock, const DateTime& local);

// The clock label: "TMI" + UTC day of year + " " + "hhnn:ss" + " Z", e.g. "TMI338 0246:12 Z".
std::string ClockLabelText(const DateTime& utc);

}  // namespace skua
