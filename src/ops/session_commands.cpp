#include "session_commands.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/latin1.h"
#include "core/session_file.h"
#include "core/strip_sheet.h"
#include "core/whole_file.h"

namespace skua {

namespace {

constexpr const char* kSessionFile = "skua.dat";
constexpr const char* kStripSheet = "skua.csv";
// Far more than 1000 flights ever take; a larger file is not one of ours.
constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
constexpr const char* kSaveTitle = "SAVE SESSION";
constexpr const char* kLoadTitle = "Initialize";

// "resources/skua.dat" as the controller knows it.
std::string Shown(const char* fileName) { return std::string("resources/") + fileName; }

void Tell(StationContext& ctx, std::string text, const char* title) {
    ctx.ports.dialogs.Ask({std::move(text), title, DialogButtons::Ok, DialogIcon::Exclamation});
}

bool Present(const std::filesystem::path& file) {
    std::error_code ec;
    // A file that cannot even be looked at is taken as present, so reading it tells why.
    return std::filesystem::exists(file, ec) || ec;
}

Status Write(const std::filesystem::path& file, const std::string& text) {
    return ReplaceFile(file, Utf8ToLatin1(text));
}

// "MESG/ skua.dat: 3 records not loaded: 2 damaged, 1 callsign already in the table", or ""
// when every record was loaded.
std::string SkippedNotice(const char* fileName, const RecordsPlaced& r) {
    const int skipped = r.damaged + r.duplicates + r.noRoom;
    if (skipped == 0) return {};
    std::string parts;
    auto part = [&parts](int count, const char* what) {
        if (count == 0) return;
        parts += (parts.empty() ? ": " : ", ") + std::to_string(count) + " " + what;
    };
    part(r.damaged, "unreadable");
    part(r.duplicates, r.duplicates == 1 ? "callsign already in the table" : "callsigns already in the table");
    part(r.noRoom, "beyond the 1000 slots");
    return "MESG/ " + std::string(fileName) + ": " + std::to_string(skipped) +
           (skipped == 1 ? " record not loaded" : " records not loaded") + parts;
}

// Reads one of the two files and puts its flights into the table, then logs `logLine`,
// tells what was skipped and shows the main list. A file that cannot be read changes
// nothing.
void LoadFlights(StationContext& ctx, const char* fileName, RecordsPlaced (*load)(std::string_view, FlightStore&),
                 const char* logLine) {
    const Result<std::string> read = ReadWholeFile(ctx.ResourcesFolder() / fileName, kMaxFileBytes);
    if (!read) {
        Tell(ctx, "The flights in " + Shown(fileName) + " could not be read: " + read.reason() + ".", kLoadTitle);
        return;
    }
    const RecordsPlaced placed = load(Latin1ToUtf8(read.value()), ctx.flights);
    ctx.history.AppendLog(logLine);
    if (std::string notice = SkippedNotice(fileName, placed); !notice.empty()) ctx.history.AddAndSelect(notice);
    ctx.showAfter = ShowAfter::MainList;
}

// What a save did: whether the session file is on disk, and what went wrong, in words.
struct SaveOutcome {
    bool sessionSaved = false;
    std::vector<std::string> problems;
};

// Writes both files, creating the "resources" folder when missing, and remembers the
// table as saved once the session file is.
SaveOutcome WriteSessionFiles(StationContext& ctx) {
    const std::filesystem::path folder = ctx.ResourcesFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return {false,
                {"The session was not saved: the folder \"resources\" cannot be created (" + ec.message() + ")."}};
    SaveOutcome outcome;
    std::string sessionText = SessionText(ctx.flights);
    const Status session = Write(folder / kSessionFile, sessionText);
    const Status sheet = Write(folder / kStripSheet, StripSheetText(ctx.flights));
    if (!session)
        outcome.problems.push_back("The session was not saved: " + Shown(kSessionFile) + " cannot be written (" +
                                   session.reason() + "). The previous session file is unchanged.");
    if (!sheet)
        outcome.problems.push_back("The strip sheet " + Shown(kStripSheet) + " cannot be written (" + sheet.reason() +
                                   "). The previous strip sheet is unchanged.");
    outcome.sessionSaved = session.ok();
    if (outcome.sessionSaved) ctx.savedSession = std::move(sessionText);
    return outcome;
}

}  // namespace

bool SaveSession(StationContext& ctx) {
    const SaveOutcome outcome = WriteSessionFiles(ctx);
    for (const std::string& problem : outcome.problems) Tell(ctx, problem, kSaveTitle);
    if (!outcome.sessionSaved) return false;
    ctx.history.AddAndSelect("MESG/ session saved");
    return true;
}

bool SaveSessionUnasked(StationContext& ctx) {
    constexpr std::string_view kWhy = "Stopped from outside: ";
    if (SessionText(ctx.flights) == ctx.savedSession) {
        ctx.history.AppendLog(std::string(kWhy) + "no flight changed since the last save, " + Shown(kSessionFile) +
                              " left as it was");
        return true;
    }
    const SaveOutcome outcome = WriteSessionFiles(ctx);
    for (const std::string& problem : outcome.problems) ctx.history.AppendLog(std::string(kWhy) + problem);
    if (outcome.sessionSaved) ctx.history.AppendLog(std::string(kWhy) + "session saved");
    return outcome.sessionSaved;
}

void LoadSession(StationContext& ctx) {
    // The table as start-up leaves it counts as saved, whatever the answer: a table left
    // empty by No is no reason to overwrite the previous session.
    ctx.savedSession = SessionText(ctx.flights);
    if (!Present(ctx.ResourcesFolder() / kSessionFile)) return;
    const DialogAnswer answer =
        ctx.ports.dialogs.Ask({"Load previous session?", kLoadTitle, DialogButtons::YesNo, DialogIcon::Question});
    if (answer != DialogAnswer::Yes) return;
    LoadFlights(ctx, kSessionFile, LoadSessionText, "Previous session loaded");
    ctx.savedSession = SessionText(ctx.flights);
}

void cmdImportCSV_Click(StationContext& ctx) {
    if (!Present(ctx.ResourcesFolder() / kStripSheet)) {
        ctx.ports.dialogs.Ask(
            {"Could not find skua.csv file in Resources folder", kAppTitle, DialogButtons::Ok, DialogIcon::None});
        return;
    }
    const DialogAnswer answer =
        ctx.ports.dialogs.Ask({"Import from CSV?", kLoadTitle, DialogButtons::YesNo, DialogIcon::Question});
    if (answer != DialogAnswer::Yes) return;
    LoadFlights(ctx, kStripSheet, ImportStripSheetText, "CSV loaded");
}

}  // namespace skua
