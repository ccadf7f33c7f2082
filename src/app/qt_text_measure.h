#pragma once
// Size of a data tag's text in the tags' face, "DID Terminal" at 8 points; lines are
// separated by CR LF.
#include <QFont>
#include <QFontMetrics>
#include <optional>
#include <string>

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
    // Made on first use: a font needs the running application.
    std::optional<QFontMetrics> m_metrics;
    // The last text measured: its width and height are asked for one after the other.
    std::string m_lastText;
    QSize m_lastSize;
};

}  // namespace skua::app
