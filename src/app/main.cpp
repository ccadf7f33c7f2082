// The workstation program: one window, run until the controller closes it.
#include <QApplication>
#include <QDir>

#include "main_window.h"
#include "qt_ports.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    skua::app::QtPorts ports;
    skua::app::MainWindow window(ports.ports(), QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath());
    ports.dialogs.SetParent(&window);
    window.Start();
    window.show();
    return app.exec();
}
