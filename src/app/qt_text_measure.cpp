/*
 * Measures a tag's text in the tag font for the plot's layout, caching at three levels: the last
 * whole text, each distinct line's width, and each count of lines' height. Width and Height both
 * go through Size. Size splits the text at the tag line break, then takes the widest line and the
 * height for that many lines. The font metrics are built on the first measurement.
 */
#include "qt_text_measure.h"

#include <algorithm>

#include "core/flight_store.h"
#include "terminal_font.h"
#include "wire/split.h"

namespace skua::app {

namespace {
constexpr double kTagPointSize = 8;
// Three lines for every tag of a full plot, and room for the lines they change to.
constexpr size_t kLineWidthsKept = 4 * kScannedSlots;
}  // namespace

QFont TagFont() { return TerminalFont(kTagPointSize); }

QSize QtTextMeasure::Size(const std::string& text) {
    // The first call creates the metrics and goes on to measure; it never takes the last-text
    // shortcut.
    if (!m_metrics) {
        m_metrics.emplace(TagFont());
    } else if (text == m_lastText) {
        return m_lastSize;
    }
    const std::vector<std::string_view> lines = SplitAll(text, kTagLineEnd);
    int width = 0;
    for (const std::string_view line : lines) width = std::max(width, LineWidth(line));
    m_lastText = text;
    m_lastSize = {width, LinesHeight(lines.size())};
    return m_lastSize;
}

int QtTextMeasure::LineWidth(std::string_view line) {
    if (const auto it = m_lineWidths.find(std::string(line)); it != m_lineWidths.end()) return it->second;
    // Once the width cache reaches its cap it is dropped whole, not thinned line by line; later
    // measurements refill it.
    if (m_lineWidths.size() >= kLineWidthsKept) m_lineWidths.clear();
    const int width = Bounds(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()))).width();
    m_lineWidths.emplace(line, width);
    return width;
}

int QtTextMeasure::LinesHeight(size_t lines) {
    if (m_linesHeights.size() <= lines) m_linesHeights.resize(lines + 1, 0);
    int& height = m_linesHeights[lines];
    // 0 marks a count not yet measured, so a count whose measured height is 0 is measured again on
    // each call.
    if (height == 0) {
        // The sample is that many one-character lines, e.g. 3 gives "X\nX\nX"; only its height is
        // used.
        const QString sample = QStringLiteral("X\n").repeated(static_cast<qsizetype>(lines)).chopped(1);
        height = Bounds(sample).height();
    }
    return height;
}

QRect QtTextMeasure::Bounds(const QString& text) const {
    return m_metrics->boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text);
}

int QtTextMeasure::Width(const std::string& text) { return Size(text).width(); }
int QtTextMeasure::Height(const std::string& text) { return Size(text).height(); }

}  // namespace skua::app
