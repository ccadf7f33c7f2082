/*
 * Converts local time to UTC by subtracting the clock's zone offset, and builds the clock label
 * from it.
 */
#include "zulu.h"

namespace skua {

DateTime ZuluNow(Clock& clock) { return ZuluNow(clock, clock.LocalNow()); }

DateTime ZuluNow(Clock& clock, const DateTime& local) { return local.AddSeconds(-clock.LocalOffsetSeconds()); }

std::string ClockLabelText(const DateTime& utc) {
    return "TMI" + std::to_string(utc.DayOfYear()) + " " + FormatHHNNSS(utc) + " Z";
}

}  // namespace skua
