#pragma once
// Size of a data tag's text in the tags' face, "DID Terminal" at 8 points; lines are
// separated by CR LF.
#include <QFont>
#include <QFontMetrics>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ports.h"

namespace skua::app {

// The data tags' face.
QFont TagFont();

class QtTextMeasure : public TextMeasure {
public:
    int Width(const std::string& text) override;
    int Height(const std::string& text) override;

private:
    QSize Size(const std::string& text);
    // A tag is as wide as its widest line and as high as its count of lines makes it, so
    // each distinct line is measured once and each count of lines once: a redraw in which
    // every tag's level changed lays out almost nothing.
    int LineWidth(std::string_view line);
    int LinesHeight(size_t lines);
    QRect Bounds(const QString& text) const;

    // Made on first use: a font needs the running application.
    std::optional<QFontMetrics> m_metrics;
    std::unordered_map<std::string, int> m_lineWidths;
    std::vector<int> m_linesHeights;  // by count of lines, 0 not yet measured
    // The last text measured: its width and height are asked for one after the other.
    std::string m_lastText;
    QSize m_lastSize;
};

}  // namespace skua::app
