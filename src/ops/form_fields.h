#pragma once
// How the flight form's boxes become a flight's fields, the same for a new clearance and
// a position report. Every stored text goes through StorableText: no record separator or
// line break typed into the form reaches the table.
#include <string>
#include <string_view>

#include "core/flight_store.h"
#include "core/screen_model.h"
#include "core/window_state.h"

namespace skua {

// Callsign: upper-cased, not trimmed.
std::string FormFlightnum(std::string_view typed);
// The route points read a coordinate fix in any notation from the whole typed text and
// store its canonical name ("55N020W" gives "5520", "5530N02000W" gives "5530/20").
// Reporting point: otherwise its first 5 characters, upper-cased.
std::string FormWPT1(std::string_view typed);
// Time at the reporting point: its first 5 characters.
std::string FormWPT1Z(std::string_view typed);
// Next point: otherwise upper-cased.
std::string FormWPT2(std::string_view typed);
// Point after the next: otherwise as typed.
std::string FormWPT3(std::string_view typed);
// Any field kept as typed (estimate, level, Mach, notes).
std::string FormAsTyped(std::string_view typed);

// The descriptive fields, written whatever the boxes hold: origin and destination (first 9
// characters) and equipment (first 4) upper-cased, SELCAL, track and route upper-cased,
// notes as typed, the inbound check box.
void StoreDescriptiveFields(const ScreenModel& s, FlightSlot& f);

// The form is now for the flight in `slot`: the window state holds the slot, and the
// sequence label shows it.
void SetFormSlot(WindowState& state, Control& lblSequence, int slot);

}  // namespace skua
