#pragma once
// The two outlets of every operational line: the history list on the screen (the most
// recent lines of this run) and the log file "skua.log" in the working folder (all runs).
#include <filesystem>
#include <string>
#include <vector>

#include "screen_model.h"

namespace skua {

// Lines the history list keeps: a long session of a sector's own work at a few lines a
// minute, or more than six hours of one lasting conflict's alert every 12 seconds. Older
// lines drop off the top; the log file keeps every line.
inline constexpr size_t kHistoryLines = 2000;

class HistoryLog {
public:
    HistoryLog(ListControl& history, std::filesystem::path logFile, size_t maxLines = kHistoryLines);

    // Appends a line to the history list; the current line stays on its text.
    void Add(std::string line);
    // Appends a line and makes it the current line, so it scrolls into view.
    void AddAndSelect(std::string line);
    void SelectLast() { m_history.SelectLast(); }
    // Appends lines in their order, each to the log file and then to the list, and makes the
    // last one current: the same as writing them one by one, but the list drops its oldest
    // lines once for the lot instead of once a line.
    void WriteAllAndSelect(const std::vector<std::string>& lines);

    // Appends one line (CR LF, Latin-1) to the log file, opened and closed per line.
    // A log that cannot be written never stops the program: the controller is told once,
    // in the history, and later lines are skipped silently until a write succeeds again.
    void AppendLog(const std::string& text);

    bool LogExists() const;
    const std::filesystem::path& LogFile() const { return m_logFile; }

private:
    // Takes the oldest lines off the list beyond m_maxLines.
    void DropOldest();

    ListControl& m_history;
    std::filesystem::path m_logFile;
    size_t m_maxLines;
    bool m_failureReported = false;
};

}  // namespace skua
