#pragma once
// A station context with fake ports and a plot of the chart's own size, and a way to put a
// held flight at a position.
#include <map>
#include <string>

#include "core/station_context.h"
#include "views/plot_model.h"
#include "views/plot_redraw.h"
#include "../support/fakes.h"
#include "../support/temp_folder.h"

namespace skua::test {

struct PlotFixture {
    TempFolder folder;
    FakePorts fakes;
    StationContext ctx{fakes.ports(), folder.path()};
    PlotModel plot;
    std::map<std::string, std::string> fixes{{"ERAKA", "ERAKA,58.0000,-10.0000"}, {"MOATT", "MOATT,58.0250,-59.9283"}};
    std::vector<std::string> resolved;  // names asked for, in order
    int fetches = 0;

    PlotFixture() { plot.SetSize(1160, 630); }  // 20 pixels a degree of longitude, 30 of latitude

    WaypointResolver resolver() {
        return [this](const std::string& name) {
            resolved.push_back(name);
            if (auto it = fixes.find(name); it != fixes.end()) return it->second;
            if (name.size() == 4) return name + "," + name.substr(0, 2) + ",-" + name.substr(2);
            return std::string();
        };
    }

    void Redraw() {
        DrawPlot(ctx, plot, resolver(), [this] { ++fetches; });
    }

    FlightSlot& AddFlight(int slot, const std::string& callsign, double latDeg, double lonDeg) {
        ctx.flights.ClearSlot(slot);
        FlightSlot& f = ctx.flights[slot];
        f.Flightnum = callsign;
        f.FL = "350";
        f.Mach = "82";
        f.EastWest = "W";
        f.WPT1 = "5020";
        f.WPT1Z = "1200";
        f.WPT2 = "50/30";
        f.WPT2Z = "1234";
        f.PosLat = latDeg;
        f.PosLon = lonDeg;
        return f;
    }
};

}  // namespace skua::test
