#pragma once
// Names written on the plot (fixes, coordinates, airports, other traffic) never print over
// each other or over a tag: each is written only where it covers nothing already there, in
// the order of what the controller needs most. A label left out leaves its symbol drawn.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "occupied_area.h"

namespace skua {

// Most needed first.
enum class LabelPriority : uint8_t {
    TrackFix,         // a fix of a loaded NAT track
    RouteFix,         // a fix named as last, next or following point of a held flight
    EntryOrLandfall,  // today's oceanic entry and landfall fixes
    Other,            // every other fix, the coordinates, the airports
    OtherTraffic,     // callsigns of network traffic the controller does not hold
};

// The label face is fixed-pitch: every character as wide as the next.
struct LabelMetrics {
    int charWidth = 6;
    int height = 10;

    int Width(std::string_view text) const { return static_cast<int>(text.size()) * charWidth; }
};

// A label asked for: written beside the symbol at `anchor` (right of it, or left when the
// right is taken) and kept `clearance` pixels away from its centre.
struct LabelRequest {
    LabelPriority priority = LabelPriority::Other;
    PlotPoint anchor;
    int clearance = 0;
    std::string_view text;  // lives as long as the request
    uint32_t colour = 0;
};

// A label as drawn: its text with the top left corner at `corner`.
struct PlotLabel {
    PlotPoint corner;
    std::string text;
    uint32_t colour = 0;
};

// Writes the requests into `labels` in priority order (in the order given within one
// priority), each where it lies wholly on the width x height plot and covers nothing in
// `taken`; what it writes it adds to `taken`. Sorts `requests`.
void PlaceLabels(std::vector<LabelRequest>& requests, const LabelMetrics& metrics, int width, int height,
                 OccupiedArea& taken, std::vector<PlotLabel>& labels);

}  // namespace skua
