#pragma once
// The main window started in a fresh working folder with fake ports, for GUI tests:
// find controls by name, read a list view's rows, run a clock tick.
#include <QAbstractItemView>
#include <QStringList>
#include <QTest>

#include "app/main_window.h"
#include "fakes.h"
#include "gui_app.h"
#include "temp_folder.h"

namespace skua::test {

struct WindowHarness {
    WindowHarness() : window(fakes.ports(), folder.path(), QStringLiteral("/nonexistent")) {
        window.Start();
        window.show();
    }

    template <typename T = QWidget>
    T* Find(const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }

    // Puts the window in front with the keyboard focus on a control.
    void Focus(QWidget* w) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        w->setFocus();
    }

    static QStringList Rows(QAbstractItemView* view) {
        QStringList rows;
        for (int i = 0; i < view->model()->rowCount(); ++i) rows << view->model()->index(i, 0).data().toString();
        return rows;
    }

    ScreenModel& screen() { return window.workstation().screen(); }

    QApplication& app = GuiApp();
    TempFolder folder;
    FakePorts fakes;
    app::MainWindow window;
};

}  // namespace skua::test
