// Feeds arbitrary bytes to the readers of the session file and of the strip-sheet import,
// as a damaged or hostile file would reach them, and checks that whatever they load
// survives a save and a reload unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/latin1.h"
#include "core/session_file.h"
#include "core/strip_sheet.h"

namespace {

// Two tables kept across runs (building a fresh table of 1001 slots per input would take
// most of the time); each run starts them empty again.
skua::FlightStore& Table(int which) {
    static auto tables = std::make_unique<skua::FlightStore[]>(2);
    skua::FlightStore& table = tables[which];
    for (int slot = 0; slot < skua::kSlotCount; ++slot)
        if (table.IsOccupied(slot)) table.ClearSlot(slot);
    return table;
}

// The table saved and loaded again must save to the very same text.
void CheckRoundTrip(const skua::FlightStore& flights) {
    const std::string saved = skua::SessionText(flights);
    skua::FlightStore& reloaded = Table(1);
    skua::LoadSessionText(saved, reloaded);
    if (skua::SessionText(reloaded) != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = skua::Latin1ToUtf8({reinterpret_cast<const char*>(data), size});

    skua::FlightStore& session = Table(0);
    skua::LoadSessionText(text, session);
    CheckRoundTrip(session);

    skua::FlightStore& imported = Table(0);
    skua::ImportStripSheetText(text, imported);
    CheckRoundTrip(imported);
    return 0;
}
