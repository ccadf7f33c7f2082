#include "flight_colour.h"

#include "core/zulu.h"
#include "nav/overdue_reports.h"
#include "plot_colours.h"

namespace skua {

uint32_t FlightColour(const StationContext& ctx, const FlightSlot& f, const DateTime& utc, bool selected) {
    if (IsOverdue(f, utc, ctx.settings.overdueMinutes)) return kOverdueColour;
    return selected ? kSelectedColour : kSymbolColour;
}

uint32_t FlightColourNow(const StationContext& ctx, const FlightSlot& f, bool selected) {
    return FlightColour(ctx, f, ZuluNow(ctx.ports.clock), selected);
}

}  // namespace skua
