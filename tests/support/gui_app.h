#pragma once
// The one Qt application of a GUI test binary, made on first use (tests run on Qt's
// offscreen platform, set by the test helper). Closing the last window does not end it.
#include <QApplication>

namespace skua::test {

inline QApplication& GuiApp() {
    static int argc = 1;
    static char name[] = "skua-gui-test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return app;
}

}  // namespace skua::test
