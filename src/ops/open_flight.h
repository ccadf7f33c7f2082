#pragma once
// Opening a flight in the flight form to look at it and take its position report: the
// stored route above the route boxes, empty route boxes for the report, the descriptive
// fields ready to edit, and the handoff banner for a flight in transfer.
#include <cstdint>
#include <string>

#include "core/station_context.h"

namespace skua {

// The banner of a flight offered by another controller and not yet accepted: white on red.
inline constexpr uint32_t kAcceptBannerBack = 0xFF0000;
inline constexpr uint32_t kAcceptBannerText = 0xFFFFFF;

// The banner of the flight form for a flight in transfer: "ACCEPT " and the sender, white
// on red, while offered (state 1); "Handoff Sent: " and the receiver once handed off (3).
// States 0 and 2 empty it and leave its colours as they were last set.
void ShowHandoffBanner(Control& banner, const FlightSlot& f);

// Opens the flight whose callsign equals `callsign` exactly and sets the entry mode to
// "edit" (so Enter runs the report), whether or not a flight matches: a list's header or
// separator line names no flight and leaves the screen as it was. Flights in any handoff
// state open. Should two slots hold the callsign, the higher one ends up shown.
void OpenFlight(StationContext& ctx, const std::string& callsign);

// Opens the flight a list line was built from, when its slot still holds that callsign,
// and sets the entry mode to "edit" either way: a line that names no flight, or a flight
// deleted or replaced since the list was built, opens nothing.
void OpenListedFlight(StationContext& ctx, const std::optional<ListedFlight>& listed);

}  // namespace skua
