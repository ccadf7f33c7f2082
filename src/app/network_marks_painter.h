#pragma once
// Paints the network's positions over the chart: the held flights' squares with their dotted
// lines to the symbols, and the grey crosses of the other pilots with their callsigns in
// small grey letters. Each callsign is laid out once and kept while it shows.
#include <QFont>
#include <QRect>
#include <QStaticText>
#include <string>
#include <unordered_map>

#include "views/network_marks.h"

class QPainter;

namespace skua::app {

class NetworkMarksPainter {
public:
    explicit NetworkMarksPainter(QFont labelFont) : m_labelFont(std::move(labelFont)) {}
    void Paint(QPainter& p, const NetworkMarks& marks, const QRect& clip);

private:
    const QStaticText& Label(const std::string& text);

    QFont m_labelFont;
    std::unordered_map<std::string, QStaticText> m_labels;
};

}  // namespace skua::app
