#pragma once
// The plot surface `picPlot` over the list area. The window creates it through this one
// function, so the plot canvas takes its place here alone.
#include <QWidget>

namespace skua::app {

// A black surface that shows nothing yet: the chart and the traffic are drawn by the
// plot canvas that replaces it.
QWidget* CreatePlotWidget(QWidget* parent);

}  // namespace skua::app
