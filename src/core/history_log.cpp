/*
 * Feeds the history list and the log file. Add and AddAndSelect reach only the list,
 * WriteAllAndSelect writes each line to the file and then to the list, and AppendLog writes only
 * the file. The list is trimmed back to m_maxLines after each addition.
 */
#include "history_log.h"

#include <fstream>

#include "latin1.h"

namespace skua {

HistoryLog::HistoryLog(ListControl& history, std::filesystem::path logFile, size_t maxLines)
    : m_history(history), m_logFile(std::move(logFile)), m_maxLines(maxLines) {}

void HistoryLog::Add(std::string line) {
    m_history.Add(std::move(line));
    DropOldest();
}

void HistoryLog::DropOldest() {
    // With 2000 kept and 2003 lines held, the first three go.
    if (m_history.lines.size() > m_maxLines) m_history.DropFirst(m_history.lines.size() - m_maxLines);
}

void HistoryLog::WriteAllAndSelect(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    for (const std::string& line : lines) {
        AppendLog(line);
        m_history.Add(line);
    }
    DropOldest();
    m_history.SelectLast();
}

void HistoryLog::AddAndSelect(std::string line) {
    Add(std::move(line));
    m_history.SelectLast();
}

void HistoryLog::AppendLog(const std::string& text) {
    std::ofstream out(m_logFile, std::ios::binary | std::ios::app);
    if (out) out << Utf8ToLatin1(text) << "\r\n";
    if (out) out.close();
    // The stream is tested both after the write and after the close, so a failure when the stream
    // is flushed on close also counts as a failed write.
    if (out) {
        m_failureReported = false;
        return;
    }
    // The flag is set before the notice goes out. The notice reaches only the list, never the
    // file, so a broken log cannot loop.
    if (m_failureReported) return;
    m_failureReported = true;
    AddAndSelect("MESG/ log file " + m_logFile.filename().string() + " cannot be written");
}

bool HistoryLog::LogExists() const {
    std::error_code ec;
    return std::filesystem::exists(m_logFile, ec);
}

}  // namespace skua
