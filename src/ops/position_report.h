#pragma once
// The position report: a flight opened in the flight form reports over a point. Each route
// box the controller typed into replaces its field, a lone "/" clears it, an empty box
// leaves it; the descriptive fields are always taken from the form. A flight left without
// an estimate for its next point, or moved on to another next point without a typed
// estimate, gets a fresh one. Times that are no time of day keep the form open.
#include <string>
#include <string_view>

#include "core/flight_store.h"
#include "core/screen_model.h"
#include "core/station_context.h"
#include "nav/waypoint_resolver.h"

namespace skua {

// Level: the first 3 characters of the text without its leading and trailing blanks
// (" 3700 " gives "370").
std::string ReportFL(std::string_view typed);
// Mach: the text without its leading and trailing blanks; an airspeed ("T480") is stored
// as typed, not converted.
std::string ReportMach(std::string_view typed);

// The report's boxes applied to the flight: route fields and descriptive fields. Callsign,
// direction, handoff and plot fields are not written. No estimate is made here.
void ApplyReport(const ScreenModel& s, FlightSlot& f);

// Who made a report: the controller typing it, or the workstation from the network's
// positions.
enum class ReportedBy { Controller, Network };

// The history and log line of a report, with `zulu` "hhnn":
// "1502 OPR/ ABC123 5030 AT 1319 F350 M82 / EST 5040 AT 1408 /NEXT 5050"; " APR/ " in place
// of " OPR/ " for a report made from the network's positions.
std::string ReportLine(const std::string& zulu, const FlightSlot& f, ReportedBy by);

// "OK" in the flight form opened for a report, and Enter while the entry mode is "edit".
// The report goes to the form's slot, and only while that slot still holds the form's
// callsign: a flight deleted (or replaced) while its form
// stayed open is not written to; the controller is told in the history instead.
void cmdPositionReport_Click(StationContext& ctx, WaypointResolver& resolver);

}  // namespace skua
