#pragma once
// Draws the network's positions into the plot's picture, after the flights: a square for
// each held flight the network sees, a grey cross for every other pilot inside the plot,
// and the crosses' callsigns among the plot's labels wherever they cover nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/network_traffic.h"
#include "core/station_context.h"
#include "plot_model.h"

namespace skua {

class NetworkRedraw {
public:
    // At `utcNow` (seconds since 1970), in the plot's present view; squares for the flights it shows, crosses when
    // the settings show the network's traffic. Once after each plot redraw: the callsigns
    // take the room the redraw left (`plot.taken`) and join its labels.
    void Draw(const StationContext& ctx, const NetworkTraffic& traffic, int64_t utcNow, PlotModel& plot);

private:
    std::vector<const NetworkPilot*> m_heldPilots;  // the pilots of the held flights; reused
};

// The callsign of the orange cross (a pilot coming without a clearance) at a plot point:
// on the cross or its callsign. None when there is none there.
std::optional<std::string> NoClearanceCrossAt(const PlotModel& plot, PlotPoint at);

// The cross's words: the callsign, and the facility holding it when that is another
// controller's (not `ownFacility`, the facility id this workstation signed on with).
void CrossLabel(const NetworkPilot& pilot, const std::string& ownFacility, std::string& label);

}  // namespace skua
