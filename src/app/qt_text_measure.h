#pragma once
// Size of a data tag's text in the tags' face, "DID Terminal" at 8 points; lines are
// separated by CR LF.
#include <QFontMetrics>
#include <optional>

#include "core/ports.h"

namespace skua::app {

class QtTextMeasure : public TextMeasure {
public:
    int Width(const std::string& text) override;
    int Height(const std::string& text) override;

private:
    QSize Size(const std::string& text);
    // Made on first use: a font needs the running application.
    std::optional<QFontMetrics> m_metrics;
};

}  // namespace skua::app
