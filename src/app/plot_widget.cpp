/*
 * Makes the plot's placeholder: a plain child widget whose own palette fills it with black.
 */
#include "plot_widget.h"

namespace skua::app {

QWidget* CreatePlotWidget(QWidget* parent) {
    auto* plot = new QWidget(parent);
    QPalette p = plot->palette();
    p.setColor(QPalette::Window, Qt::black);
    plot->setPalette(p);
    plot->setAutoFillBackground(true);
    return plot;
}

}  // namespace skua::app
