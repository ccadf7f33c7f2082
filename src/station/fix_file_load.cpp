#include "fix_file_load.h"

#include "core/whole_file.h"
#include "nav/fix_file.h"

namespace skua {

namespace {

// A world fix file of today is some 20 MB; anything far beyond is not a fix file.
constexpr size_t kMaxFixFileBytes = 256u << 20;

}  // namespace

void LoadFixFile(StationContext& ctx, WaypointResolver& resolver) {
    const std::string& name = ctx.settings.fixFile;
    if (name.empty()) return;
    const Result<std::string> file = ReadWholeFile(ctx.folder / name, kMaxFixFileBytes);
    if (!file) {
        ctx.history.AddAndSelect("MESG/ NAVDATA " + name + " NOT READ: " + file.reason());
        return;
    }
    const FixFileContents contents = ReadFixFile(file.value());
    resolver.AddFileFixes(contents.fixes);
    std::string line = "MESG/ NAVDATA " + std::to_string(contents.fixes.size()) + " FIXES FROM " + name;
    if (contents.skippedLines > 0) line += ", " + std::to_string(contents.skippedLines) + " LINES SKIPPED";
    ctx.history.AddAndSelect(std::move(line));
}

}  // namespace skua
