#pragma once
// Keeping the flight table across runs: the session file "resources/skua.dat" with the
// strip sheet "resources/skua.csv" beside it, both written at every save; the question
// at start-up whether to load the previous session; the import of flights from the strip
// sheet ("CSV"). A file that cannot be written or read is reported in a message box and
// the table stays as it was.
#include "core/station_context.h"

namespace skua {

// Writes both files (creating the "resources" folder when missing) and says
// "MESG/ session saved" in the history. Each file is replaced only once its new contents
// are completely on disk, so a failed or interrupted save keeps the previous one. Returns
// false when the session file could not be saved.
bool SaveSession(StationContext& ctx);

// Stopped from outside, nobody may be there to answer a question: when the table changed
// since start-up or the last save, writes both files as SaveSession does, otherwise leaves
// them alone. Says in the log what it did and, instead of message boxes, why a file could
// not be written. Returns false when a save was due and the session file is not saved.
bool SaveSessionUnasked(StationContext& ctx);

// At start-up: when a session file exists, asks "Load previous session?" and on Yes puts
// its flights into the table. The table it leaves counts as saved.
void LoadSession(StationContext& ctx);

// "CSV": asks "Import from CSV?" and on Yes adds the strip sheet's flights to the table.
void cmdImportCSV_Click(StationContext& ctx);

}  // namespace skua
