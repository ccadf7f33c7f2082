// The menu bar: "File", "NATS" and the "Beta Report" entry.
#include <QMainWindow>
#include <QMenuBar>

#include "control_widgets.h"
#include "window_design.h"

namespace skua::app {

namespace {

QMenu* Menu(QMenuBar* bar, const Control& c) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromStdString(c.name));
    return menu;
}

QAction* Entry(QWidget* owner, const Control& c, bool checkable = false) {
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromStdString(c.name));
    action->setCheckable(checkable);
    owner->addAction(action);
    return action;
}

}  // namespace

void BuildMenus(const ScreenModel& s, QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    bar->setFont(DesignFont(9));

    QMenu* file = Menu(bar, s.mnuFile);
    Entry(file, s.mnuFileSaveSession);

    QMenu* nats = Menu(bar, s.mnuNATS);
    Entry(nats, s.mnuNATSDownload, true);
    Entry(nats, s.mnuNATSFDDDisplay, true);
    Entry(nats, s.mnuNATSView);

    Entry(bar, s.mnuSkuasBeta);
}

}  // namespace skua::app
