#pragma once
// The named fixes of the North Atlantic oceanic area and its edges: five-letter fixes, a
// few navigation aids and airports, and the boundary points "S..." named after their
// longitude. Each row is the text "NAME,latitude,longitude" (decimal degrees, north and
// east positive) exactly as published; the numbers are read only when a row is used.
//
// The table is built into the program as a constant, so it exists before anything can look
// a fix up and nothing can change it afterwards: there is no separate loading step.
#include <array>
#include <string_view>

namespace skua {

inline constexpr int kWaypointRowCount = 197;

// Rows in lookup order; read through WaypointResolver only.
extern const std::array<std::string_view, kWaypointRowCount> kWaypointTable;

}  // namespace skua
