// The menu bar: "File", "NATS", the "Beta Report" entry and "Help". The keyboard reaches
// each: Alt and the first letter of its caption (F, N, B, H) opens it, and so does Alt alone followed by
// the arrows; Up, Down and Enter choose an entry of an open menu.
#include <QMainWindow>
#include <QMenuBar>

#include "control_widgets.h"
#include "help_menu.h"
#include "window_design.h"

namespace skua::app {

namespace {

QMenu* Menu(QMenuBar* bar, const std::string& name, Qt::Key altKey) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromStdString(name));
    // The shortcut fires the menu's entry in the bar, which by itself opens nothing; the
    // bar opens the menu as a click on its caption does.
    QAction* title = menu->menuAction();
    title->setShortcut(QKeySequence(Qt::ALT | altKey));
    QObject::connect(title, &QAction::triggered, bar, [bar, title] { bar->setActiveAction(title); });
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

    QMenu* file = Menu(bar, s.mnuFile.name, Qt::Key_F);
    Entry(file, s.mnuFileSaveSession);

    QMenu* nats = Menu(bar, s.mnuNATS.name, Qt::Key_N);
    Entry(nats, s.mnuNATSDownload, true);
    Entry(nats, s.mnuNATSFDDDisplay, true);
    Entry(nats, s.mnuNATSView);
    Entry(nats, s.mnuNATSWholeChart);
    Entry(nats, s.mnuNATSNetworkTraffic, true);

    Entry(bar, s.mnuSkuasBeta)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));

    QMenu* help = Menu(bar, "mnuHelp", Qt::Key_H);
    help->setTitle(QStringLiteral("Help"));
    FillHelpMenu(*help, window);
}

}  // namespace skua::app
