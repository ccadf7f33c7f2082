/*
 * Works out a flight's alerts and turns them into a plot colour and a phrase for a screen reader.
 * AlertsOf gathers the four alerts and FlightColour ranks them: a level or route deviation wins
 * over overdue, and overdue wins over selection. A conflict changes neither the colour nor the
 * ranking here.
 */
#include "flight_colour.h"

#include "core/zulu.h"
#include "nav/overdue_reports.h"
#include "plot_colours.h"

namespace skua {

FlightAlerts AlertsOf(const StationContext& ctx, const PlotModel& plot, int slot, const DateTime& utc) {
    const FlightSlot& f = ctx.flights[slot];
    FlightAlerts alerts;
    alerts.conflict = f.Conflicts > 0;
    // Without a conformance checker on the plot, a flight is never reported off level or off
    // route.
    if (plot.conformance) {
        alerts.offLevel = plot.conformance->OffLevel(slot, f);
        alerts.offRoute = plot.conformance->OffRoute(slot, f);
    }
    alerts.overdue = IsOverdue(f, utc, ctx.settings.overdueMinutes);
    return alerts;
}

uint32_t FlightColour(const StationContext& ctx, const PlotModel& plot, int slot, const DateTime& utc, bool selected) {
    const FlightAlerts alerts = AlertsOf(ctx, plot, slot, utc);
    if (alerts.offLevel || alerts.offRoute) return kDeviationColour;
    if (alerts.overdue) return kOverdueColour;
    return selected ? kSelectedColour : kSymbolColour;
}

uint32_t FlightColourNow(const StationContext& ctx, const PlotModel& plot, int slot, bool selected) {
    return FlightColour(ctx, plot, slot, ZuluNow(ctx.ports.clock), selected);
}

std::string AlertWords(const FlightAlerts& alerts) {
    std::string words;
    const auto add = [&words](bool holds, const char* word) {
        if (!holds) return;
        if (!words.empty()) words += ", ";
        words += word;
    };
    add(alerts.conflict, "conflict");
    add(alerts.offLevel, "level deviation");
    add(alerts.offRoute, "route deviation");
    add(alerts.overdue, "overdue");
    if (words.empty()) return "No alert";
    // Capitalises the first word by shifting its lower-case first letter: "conflict, overdue"
    // becomes "Conflict, overdue".
    words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

}  // namespace skua
