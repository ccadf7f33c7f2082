#pragma once
// Paints the chart laid out for the plot's size: black background, lines, fix triangles and
// airports with their labels.
#include <QFont>
#include <QImage>

#include "views/chart_layout.h"

namespace skua::app {

// The chart as an image of `size`, kept as the plot's background until the size changes.
QImage RenderChart(const ChartDrawing& drawing, QSize size, const QFont& labelFont);

}  // namespace skua::app
