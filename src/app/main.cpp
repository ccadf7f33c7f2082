// The workstation program: one window, run until the controller closes it.
#include <QApplication>
#include <QIcon>

#include "command_line.h"
#include "main_window.h"
#include "qt_ports.h"
#include "stop_request.h"

int main(int argc, char* argv[]) {
    const QString workingFolder = skua::app::WorkingFolderFromCommandLine(argc, argv);

    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("skua"));
    QApplication::setDesktopFileName(QStringLiteral("skua"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("skua")));

    skua::app::QtPorts ports;
    skua::app::MainWindow window(ports.ports(), workingFolder.toStdString(), skua::app::ProgramDataFolder());
    ports.dialogs.SetParent(&window);
    window.Start();
    window.show();
    // Stopped from outside, the window closes as when the controller closes it.
    skua::app::StopRequest stop;
    QObject::connect(&stop, &skua::app::StopRequest::requested, &window, &QWidget::close);
    return app.exec();
}
