/*
 * Checks the flight form's time boxes, marking and naming each box that holds no time, and adds a
 * history line for a stored level or Mach outside fixed ranges.
 */
#include "form_checks.h"

#include <string_view>

#include "core/date_time.h"
#include "core/text.h"

namespace skua {

namespace {

// Both bounds are inclusive and are compared with the leading number of the stored text, so "350"
// passes and "035" reads as 35 and is flagged.
constexpr double kLowestLevel = 100, kHighestLevel = 600;
constexpr double kLowestMach = 50, kHighestMach = 99;

struct TimeBox {
    Control ScreenModel::*box;
    const char* name;  // as the history names it
};
// Member pointers let one loop visit both boxes; the array order decides which bad box gets the
// focus.
constexpr TimeBox kTimeBoxes[] = {{&ScreenModel::txtWPT1Z, "WPT1 Z"}, {&ScreenModel::txtWPT2Z, "EST2 Z"}};

// Empty and "/" are accepted as they are; any other text must read as hhnn.
bool HoldsTime(std::string_view typed) { return typed.empty() || typed == "/" || ReadHHNN(typed).has_value(); }

// "MESG/ ABC123 CHECK FL 035" when a stored number is outside [lowest, highest].
void CheckRange(const FlightSlot& f, const std::string& stored, double lowest, double highest, const char* what,
                HistoryLog& history) {
    const double value = LeadingNumber(stored);
    if (value >= lowest && value <= highest) return;
    history.AddAndSelect("MESG/ " + f.Flightnum + " CHECK " + what + " " + PaddedNumber(stored, 3));
}

}  // namespace

bool TimeBoxesHoldTimes(ScreenModel& s, HistoryLog& history) {
    bool all = true;
    for (const TimeBox& t : kTimeBoxes) {
        Control& box = s.*t.box;
        const bool time = HoldsTime(box.text);
        // Each box is recoloured on every check, so a box corrected since the last try loses its
        // mark.
        box.back = time ? Colour::Design() : Colour::FromRgb(kMarkedBoxColour);
        if (time) continue;
        // Only the first bad box takes the focus; later bad boxes are still marked and reported.
        if (all) s.SetFocus(box);
        all = false;
        history.AddAndSelect("MESG/ " + std::string(t.name) + " " + box.text + " IS NOT A TIME");
    }
    return all;
}

void UnmarkTimeBoxes(ScreenModel& s) {
    for (const TimeBox& t : kTimeBoxes) (s.*t.box).back = Colour::Design();
}

void CheckLevelAndMach(const FlightSlot& f, HistoryLog& history) {
    if (!f.FL.empty()) CheckRange(f, f.FL, kLowestLevel, kHighestLevel, "FL", history);
    // A Mach that starts with 'T' after trimming is an airspeed and is not range-checked.
    if (!f.Mach.empty() && !Trim(f.Mach).starts_with('T'))
        CheckRange(f, f.Mach, kLowestMach, kHighestMach, "MACH", history);
}

}  // namespace skua
