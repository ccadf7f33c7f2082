#include "settings_writer.h"

#include <cassert>
#include <optional>
#include <vector>

#include "whole_file.h"

namespace skua {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr size_t kLargestSettingsFile = 1 << 20;

constexpr std::string_view kSpaces = " \t";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// One line of the file without its end, and its end ("\n", "\r\n" or "" for a last line
// that has none).
struct Line {
    std::string_view body;
    std::string_view end;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        const size_t length = feed == std::string_view::npos ? text.size() : feed + 1;
        std::string_view body = text.substr(0, feed == std::string_view::npos ? text.size() : feed);
        if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
        lines.push_back({body, text.substr(body.size(), length - body.size())});
        text.remove_prefix(length);
    }
    return lines;
}

// The name of a "[section]" line; nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view body) {
    const std::string_view line = Trimmed(body);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return Trimmed(line.substr(1, line.size() - 2));
}

bool IsComment(std::string_view body) {
    const std::string_view line = Trimmed(body);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// Where the value of a "key = value" line for `key` starts; nothing for any other line.
std::optional<size_t> ValueStart(std::string_view body, std::string_view key) {
    if (IsComment(body)) return std::nullopt;
    const size_t equals = body.find('=');
    if (equals == std::string_view::npos || Trimmed(body.substr(0, equals)) != key) return std::nullopt;
    const size_t value = body.find_first_not_of(kSpaces, equals + 1);
    return value == std::string_view::npos ? body.size() : value;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::string WithSetting(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
    assert(!HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value));
    const std::vector<Line> lines = SplitLines(text);
    // A new line ends the way the file's first line does.
    const std::string newLine = lines.empty() || lines.front().end.empty() ? "\n" : std::string(lines.front().end);

    std::string result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    bool inSection = false;
    bool changed = false;
    // Where a new key goes: after the section's last key (or its header when it has none),
    // not after the comments and blank lines that come before the next section.
    std::optional<size_t> endOfSection;
    for (const Line& line : lines) {
        const auto name = SectionName(line.body);
        if (name) inSection = *name == section;
        const auto start = inSection && !name ? ValueStart(line.body, key) : std::nullopt;
        if (start) {
            result.append(line.body.substr(0, *start)).append(value);
            changed = true;
        } else {
            result.append(line.body);
        }
        if (inSection && !Trimmed(line.body).empty() && !IsComment(line.body)) endOfSection = result.size();
        result.append(line.end);
    }
    if (changed) return result;

    // A new line starts at the end of the line it follows, so the last line gets its end first.
    if (!lines.empty() && lines.back().end.empty()) result.append(newLine);
    const std::string added = newLine + std::string(key) + "=" + std::string(value);
    if (endOfSection) return result.insert(*endOfSection, added);
    if (!result.empty()) result.append(newLine);
    return result.append("[").append(section).append("]").append(newLine).append(key).append("=").append(value).append(
        newLine);
}

Status WriteSetting(const std::filesystem::path& iniFile, std::string_view section, std::string_view key,
                    std::string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || section.empty() || key.empty() ||
        Trimmed(section) != section || Trimmed(key) != key || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos)
        return Failure{"the setting cannot be written as one line of its own"};
    std::string text;
    std::error_code ec;
    if (std::filesystem::exists(iniFile, ec)) {
        Result<std::string> read = ReadWholeFile(iniFile, kLargestSettingsFile);
        if (!read) return Failure{read.reason()};
        text = std::move(read).value();
    }
    return ReplaceFile(iniFile, WithSetting(text, section, key, value));
}

}  // namespace skua
