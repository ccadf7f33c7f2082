#include "qt_text_measure.h"

#include "terminal_font.h"

namespace skua::app {

namespace {
constexpr double kTagPointSize = 8;
}

QSize QtTextMeasure::Size(const std::string& text) {
    if (!m_metrics) m_metrics.emplace(TerminalFont(kTagPointSize));
    const QString lines = QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return m_metrics->boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, lines).size();
}

int QtTextMeasure::Width(const std::string& text) { return Size(text).width(); }
int QtTextMeasure::Height(const std::string& text) { return Size(text).height(); }

}  // namespace skua::app
