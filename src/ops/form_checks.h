#pragma once
// What the flight form checks in what the controller typed, so that nothing that cannot be
// right is taken without a word. A time that is no time of day stops the entry: the form
// stays open with the box marked. A level or a Mach outside what a flight over the ocean
// flies is stored as typed (it may be meant), with a line asking to check it.
#include <string>

#include "core/flight_store.h"
#include "core/history_log.h"
#include "core/screen_model.h"

namespace skua {

// The mark of a box whose text cannot be stored: a dark red background.
inline constexpr uint32_t kMarkedBoxColour = 0x8B0000;

// True when each time box (`txtWPT1Z`, `txtWPT2Z`) holds nothing, "/" or a time of day
// "hhnn" (hours 00 to 23, minutes 00 to 59). Each box that holds something else is marked,
// and "MESG/ WPT1 Z <text> IS NOT A TIME" or "MESG/ EST2 Z <text> IS NOT A TIME" is added to
// the history; a box that holds a time is unmarked.
bool TimeBoxesHoldTimes(ScreenModel& s, HistoryLog& history);
// Takes the marks off the time boxes, as when the form is opened afresh.
void UnmarkTimeBoxes(ScreenModel& s);

// "MESG/ <callsign> CHECK FL 035" for a stored level outside 100 to 600, and "MESG/
// <callsign> CHECK MACH 009" for a stored Mach outside 50 to 99; an airspeed ("T480") and an
// empty field are not checked.
void CheckLevelAndMach(const FlightSlot& f, HistoryLog& history);

}  // namespace skua
