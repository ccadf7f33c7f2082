#pragma once
// Paints the network's positions over the chart: the held flights' squares with their dotted
// lines to the symbols, and the grey crosses of the other pilots. The crosses' callsigns are
// among the plot's labels, painted with them.
#include <QRect>

#include "views/network_marks.h"

class QPainter;

namespace skua::app {

class NetworkMarksPainter {
public:
    void Paint(QPainter& p, const NetworkMarks& marks, const QRect& clip);
};

}  // namespace skua::app
