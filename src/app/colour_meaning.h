#pragma once
// What the colour of a control tells the controller, in words that a screen reader reads
// as the control's description: the sign-on lamp, the transfers command lit while a
// handoff waits for acceptance, the command frame red while flights are in conflict.
#include <QString>

#include "core/screen_model.h"

namespace skua::app {

// The words for the present colour of `c`; a null string for a control whose colour
// tells nothing.
QString ColourMeaning(const ScreenModel& s, const Control& c);

}  // namespace skua::app
