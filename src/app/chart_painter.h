#pragma once
// Paints the chart laid out for the plot's size and view: black background, lines, fix
// triangles and airports (their names are the plot's labels, placed at each redraw).
#include <QImage>

#include "views/chart_layout.h"

namespace skua::app {

// The chart as an image of `size` plot pixels at the screen's `pixelRatio` (device pixels
// per plot pixel), so lines and text are drawn at the screen's own resolution; kept as the
// plot's background until the size, the ratio or the view changes.
QImage RenderChart(const ChartDrawing& drawing, QSize size, qreal pixelRatio);

}  // namespace skua::app
