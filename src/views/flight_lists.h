#pragma once
// The four flight lists. Only held flights (this controller's: handoff state 0 or 2) are
// listed; flights being transferred are in the transfers view.
//   List1        by level: groups 410 down to 290, a divider, then the lower section
//   List1Alpha   by callsign
//   ListbyTime   by time at the shown point, passed times highlighted
//   ListInBound  inbound flights by time
// Each rebuild builds the lines first and puts them into the list at once.
#include <string>
#include <vector>

#include "core/flight_store.h"
#include "core/station_context.h"

namespace skua {

// The fixed lines of the main and alphabetical lists.
inline constexpr const char* kListHeader = "--------- -----  ----  ----  ----  -----  ---------------------------";
inline constexpr const char* kLevelGroupSeparator =
    "-  -  -   ------------------------------  -  -  -  -  -  -  -  -  -  - ";
inline constexpr const char* kLowerSectionDivider =
    "-----------------------------------------------V-------V-------------";
inline constexpr const char* kLowerSectionEnd = "=====================================================================";

// Each list's lines; `lineFlights`, when given, receives beside each line the flight it
// was built from.
std::vector<std::string> MainListLines(const FlightStore& flights, LineFlights* lineFlights = nullptr);
std::vector<std::string> AlphaListLines(const FlightStore& flights, LineFlights* lineFlights = nullptr);
// In slot order; the list sorts them.
std::vector<std::string> TimeListLines(const FlightStore& flights, LineFlights* lineFlights = nullptr);
std::vector<std::string> InboundListLines(const FlightStore& flights, LineFlights* lineFlights = nullptr);

// "FLL": shows the main list and rebuilds it. Also the refresh of the main list that every
// procedure changing flights runs when it is done.
void cmdList_Click(StationContext& ctx);
// "AAL": shows the alphabetical list and rebuilds it.
void cmdViewAlpha_Click(StationContext& ctx);
// Rebuilds the lists whose lines carry the flags (main and alphabetical), shown or not,
// each keeping its current line; the screen keeps their scroll positions.
void RefreshFlaggedLists(StationContext& ctx);
// Rebuilt by the clock tick every 5 seconds: a line is highlighted once the current Zulu
// time ("hhnn" read as a number) has reached the time its flight shows. The comparison is
// of plain four-digit numbers, without a wrap at midnight.
void RefreshTimeList(StationContext& ctx);
// Rebuilt by the clock tick every 10 seconds.
void RefreshInboundList(StationContext& ctx);

}  // namespace skua
