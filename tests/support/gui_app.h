#pragma once
// The one Qt application of a GUI test binary, made on first use (tests run on Qt's
// offscreen platform, set by the test helper). Closing the last window does not end it.
// It lives until the process ends and is never destroyed: Qt's own objects, made during
// the tests, must not outlive it at exit.
#include <QApplication>

namespace skua::test {

inline QApplication& GuiApp() {
    static int argc = 1;
    static char name[] = "skua-gui-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    return *app;
}

}  // namespace skua::test
