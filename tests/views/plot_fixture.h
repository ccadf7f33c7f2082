#pragma once
// A plot handler test: a station context with a plot 1160 x 630 pixels large, the
// workstation's fix lookup, and a way to put a held flight at a position.
#include <string>

#include "../support/context_fixture.h"
#include "views/plot_model.h"
#include "views/plot_redraw.h"

namespace skua::test {

struct PlotFixture : ContextFixture {
    PlotModel plot;
    WaypointResolver resolver{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};
    int fetches = 0;

    PlotFixture() { s.picPlot.rect = {0, 0, 1160, 630}; }  // 20 pixels a degree of longitude, 30 of latitude

    void Redraw() {
        DrawPlot(ctx, plot, resolver, [this] { ++fetches; });
    }

    // The slot's place and tag on the plot.
    FlightOnPlot& OnPlot(int slot) { return plot.flights.Of(slot, ctx.flights); }

    FlightSlot& AddFlight(int slot, const std::string& callsign, double latDeg, double lonDeg) {
        ctx.flights.ClearSlot(slot);
        FlightSlot& f = ctx.flights[slot];
        f.Flightnum = callsign;
        f.FL = "350";
        f.Mach = "82";
        f.EastWest = Direction::West;
        f.WPT1 = "5020";
        f.WPT1Z = "1200";
        f.WPT2 = "50/30";
        f.WPT2Z = "1434";  // not yet due at 1415
        f.PosLat = latDeg;
        f.PosLon = lonDeg;
        return f;
    }
};

}  // namespace skua::test
