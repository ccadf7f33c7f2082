/*
 * Parses fix-file text into named positions. Each line is trimmed, the end line stops reading, and
 * ReadFixLine tries "lat lon NAME" with range checks and an upper-case alphanumeric name. Header
 * lines are passed over only before the first fix line; any other line that is not a fix is
 * counted as skipped. Fixes outside the box and later rows of a name already kept are dropped
 * without being counted; the name set holds views into the input text, so it lives only for the
 * call.
 */
#include "fix_file.h"

#include <charconv>
#include <optional>
#include <unordered_set>

#include "wire/split.h"
#include "core/text.h"

namespace skua {

namespace {

constexpr double kBoxSouthDeg = 30, kBoxNorthDeg = 72, kBoxWestDeg = -80, kBoxEastDeg = 0;
constexpr size_t kMaxNameLength = 12;
// Compared with the trimmed line, so "  99 " also ends reading.
constexpr std::string_view kEndLine = "99";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    return line;
}

// The next blank-separated word of `line` from `at`, moving `at` past it.
std::string_view NextWord(std::string_view line, size_t& at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    return line.substr(start, at - start);
}

std::optional<double> Degrees(std::string_view word, double limit) {
    double value = 0;
    const char* end = word.data() + word.size();
    // from_chars must consume the whole word: "51.5N" fails because parsing stops at the N.
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < -limit || value > limit) return std::nullopt;
    return value;
}

bool IsFixName(std::string_view word) {
    if (word.empty() || word.size() > kMaxNameLength) return false;
    for (char c : word)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

struct FixLine {
    std::string_view name;
    GeoPoint position;
};

std::optional<FixLine> ReadFixLine(std::string_view line) {
    size_t at = 0;
    const std::optional<double> lat = Degrees(NextWord(line, at), 90);
    const std::optional<double> lon = Degrees(NextWord(line, at), 180);
    // Fields after the name are not read; the name must be the third word.
    const std::string_view name = NextWord(line, at);
    if (!lat || !lon || !IsFixName(name)) return std::nullopt;
    return FixLine{name, {*lat, *lon}};
}

// "I" or "A" (the line ends of the file's origin), or a version line, which begins with
// its format number ("600 Version - data cycle ...", "1101 Version ...").
bool IsHeaderLine(std::string_view line) {
    size_t at = 0;
    const std::string_view first = NextWord(line, at);
    return first == "I" || first == "A" || IsAllDigits(first);
}

bool InNorthAtlanticBox(const GeoPoint& p) {
    return p.latDeg >= kBoxSouthDeg && p.latDeg <= kBoxNorthDeg && p.lonDeg >= kBoxWestDeg && p.lonDeg <= kBoxEastDeg;
}

}  // namespace

FixFileContents ReadFixFile(std::string_view text) {
    FixFileContents contents;
    // Views into `text`, which outlives the loop.
    std::unordered_set<std::string_view> names;
    // Header lines are passed over only until the first valid fix; after it an "I" or an all-digit
    // first word counts as skipped.
    bool inHeader = true;
    for (const std::string_view textLine : SplitAtLineEnds(text)) {
        const std::string_view line = Trimmed(textLine);
        if (line.empty()) continue;
        if (line == kEndLine) break;
        if (const std::optional<FixLine> fix = ReadFixLine(line)) {
            inHeader = false;
            // The box test comes first, so a name seen only outside the box does not block a later
            // in-box row of that name.
            if (InNorthAtlanticBox(fix->position) && names.insert(fix->name).second)
                contents.fixes.push_back({std::string(fix->name), fix->position});
        } else if (!(inHeader && IsHeaderLine(line))) {
            ++contents.skippedLines;
        }
    }
    return contents;
}

}  // namespace skua
