#include "qt_text_measure.h"

#include "terminal_font.h"

namespace skua::app {

namespace {
constexpr double kTagPointSize = 8;
}

QFont TagFont() { return TerminalFont(kTagPointSize); }

QSize QtTextMeasure::Size(const std::string& text) {
    if (!m_metrics) {
        m_metrics.emplace(TagFont());
    } else if (text == m_lastText) {
        return m_lastSize;
    }
    const QString lines = QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_lastText = text;
    m_lastSize = m_metrics->boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, lines).size();
    return m_lastSize;
}

int QtTextMeasure::Width(const std::string& text) { return Size(text).width(); }
int QtTextMeasure::Height(const std::string& text) { return Size(text).height(); }

}  // namespace skua::app
