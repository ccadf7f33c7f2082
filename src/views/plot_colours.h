#pragma once
// Colours of the plot, 0xRRGGBB.
#include <cstdint>

namespace skua {

// Flights, tags and tracks.
inline constexpr uint32_t kSymbolColour = 0x00FF00;     // a flight, its tag and leader line
inline constexpr uint32_t kSelectedColour = 0xFFFF00;   // the selected flight (yellow)
inline constexpr uint32_t kConflictColour = 0xFF0000;   // a flight in conflict (red)
inline constexpr uint32_t kOverdueColour = 0xFF00FF;    // a flight overdue at its estimate (magenta)
inline constexpr uint32_t kDeviationColour = 0xFF8000;  // off its cleared level or route; coming
                                                        // without a clearance (orange)
inline constexpr uint32_t kPlotPressedColour = 0x00FFFF;  // every tag after a press on the plot (cyan)
inline constexpr uint32_t kTrackColour = 0x4DA6FF;      // NAT track lines (light blue: about 8:1 on black)
inline constexpr uint32_t kTrackNameColour = 0xFFFFFF;  // NAT track letters (white)
inline constexpr uint32_t kTagBackColour = 0x000000;    // behind an opaque tag
inline constexpr uint32_t kRangeLineColour = 0xFFFFFF;  // the range and bearing line and its figures

// The chart.
inline constexpr uint32_t kChartBackColour = 0x000000;
inline constexpr uint32_t kCoastlineColour = 0x454545;
inline constexpr uint32_t kBoundaryColour = 0xBBBBBB;
inline constexpr uint32_t kGraticuleColour = 0x800000;
inline constexpr uint32_t kFixColour = 0x1E3C3C;
inline constexpr uint32_t kAirportColour = 0x5B2E00;

enum class LineStyle { Solid, Dotted, Dashed };

}  // namespace skua
