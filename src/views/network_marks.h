#pragma once
// The network's positions on the plot. A held flight with a network position less than two
// minutes old gets a small filled square there in its own colour, joined to its extrapolated
// symbol by a thin dotted line when the two lie more than 5 NM apart. Every other pilot of
// the network inside the plot is a small grey cross with its callsign, followed by the
// facility of the controller on line who holds it; the crosses hide with "Network Traffic".
// The callsigns are the plot's least needed names: written among its labels only where they
// cover no tag, symbol, name of a fix or other callsign.
// A pilot coming to the area without a clearance is an orange cross with its callsign, shown
// even while the grey ones are hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "plot_colours.h"
#include "plot_projection.h"

namespace skua {

inline constexpr uint32_t kNetworkTrafficColour = 0x808080;  // grey crosses and their callsigns
inline constexpr double kSquareLineNm = 5;
inline constexpr int kNetworkSquareSide = 5;
inline constexpr int kNetworkCrossArm = 3;

struct NetworkSquare {
    PlotPoint at;
    uint32_t colour = 0;
    bool lineToSymbol = false;  // a dotted line from the square to `symbol`
    PlotPoint symbol;
};

struct NetworkCross {
    PlotPoint at;
    std::string label;  // the callsign, a blank and the holding facility when held elsewhere
    // Alerted as coming without a clearance: nobody holds it, so `label` is its callsign.
    bool noClearance = false;
    uint32_t Colour() const { return noClearance ? kDeviationColour : kNetworkTrafficColour; }
};

struct NetworkMarks {
    std::vector<NetworkSquare> squares;
    std::vector<NetworkCross> crosses;
    void Clear() {
        squares.clear();
        crosses.clear();
    }
};

}  // namespace skua
