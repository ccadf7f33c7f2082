#pragma once
// The one Qt application object of a test program without windows, made on first use and
// kept for the whole process: network objects need it to exist before they do.
#include <QCoreApplication>

namespace skua::test {

inline QCoreApplication& CoreApp() {
    static int argc = 1;
    static char name[] = "skua-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

}  // namespace skua::test
