#pragma once
// What the flight form tells the controller when it cannot do what was asked: a modal box
// with the text, an OK button and the program's title.
#include <string>

#include "core/station_context.h"

namespace skua {

// All 1000 slots of the flight table hold a flight: no new flight can be entered.
inline constexpr const char* kFlightTableFull = "UNABLE - FLIGHT TABLE FULL, DELETE A FLIGHT FIRST";

void ShowFormNotice(StationContext& ctx, std::string text);

}  // namespace skua
