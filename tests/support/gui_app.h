#pragma once
// The one Qt application of a GUI test or benchmark binary, made on first use, on Qt's
// offscreen platform unless another one is asked for (so no display is needed). Closing
// the last window does not end it.
// It lives until the process ends and is never destroyed: Qt's own objects, made during
// the tests, must not outlive it at exit.
#include <QApplication>

namespace skua::test {

inline QApplication& GuiApp() {
    static int argc = 1;
    static char name[] = "skua-gui-test";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    return *app;
}

}  // namespace skua::test
