/*
 * Turns the flight form's typed text into stored field values: each field has its own length cut
 * and upper-casing, route points first try a coordinate fix, and every result passes through
 * StorableText.
 */
#include "form_fields.h"

#include "core/coordinate_fix.h"
#include "core/field_text.h"
#include "core/text.h"

namespace skua {

namespace {

// Left cuts the text first, then the cut text is upper-cased and cleaned.
std::string UpperFirst(std::string_view typed, int characters) { return StorableText(ToUpper(Left(typed, characters))); }

std::string Upper(std::string_view typed) { return StorableText(ToUpper(typed)); }

// The canonical name of a coordinate fix typed in any notation, or `otherwise` applied to
// the typed text.
std::string RoutePoint(std::string_view typed, std::string (*otherwise)(std::string_view)) {
    // A recognised coordinate always stores its canonical name, whatever cut or case the fallback
    // would apply.
    if (std::optional<std::string> coordinate = CanonicalCoordinate(typed)) return std::move(*coordinate);
    return otherwise(typed);
}

// A one-argument function so that RoutePoint can take it as its fallback pointer.
std::string UpperFirst5(std::string_view typed) { return UpperFirst(typed, 5); }

}  // namespace

std::string FormFlightnum(std::string_view typed) { return Upper(typed); }
std::string FormWPT1(std::string_view typed) { return RoutePoint(typed, UpperFirst5); }
// The time is only cut to five characters, not upper-cased.
std::string FormWPT1Z(std::string_view typed) { return StorableText(Left(typed, 5)); }
std::string FormWPT2(std::string_view typed) { return RoutePoint(typed, Upper); }
std::string FormAsTyped(std::string_view typed) { return StorableText(typed); }
std::string FormWPT3(std::string_view typed) { return RoutePoint(typed, FormAsTyped); }

void StoreDescriptiveFields(const ScreenModel& s, FlightSlot& f) {
    f.OrigDest = UpperFirst(s.txtOrigDest.text, 9);
    f.EQPT = UpperFirst(s.txtEQPT.text, 4);
    f.SELCAL = Upper(s.txtSELCAL.text);
    f.Track = Upper(s.txtTrack.text);
    // Only a value of exactly 1 stores true; any other value stores false.
    f.Inbound = s.chkInbound.value == 1;
    f.Fplan = Upper(s.txtFplan.text);
    f.Notes = FormAsTyped(s.txtNotes.text);
}

void SetFormSlot(WindowState& state, Control& lblSequence, int slot) {
    state.ViewSlot = slot;
    // The label shows the slot index as stored, so slot 0 shows "0".
    lblSequence.text = std::to_string(slot);
}

}  // namespace skua
