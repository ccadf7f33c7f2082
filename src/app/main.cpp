// The workstation program: one window, run until the controller closes it.
#include <QApplication>
#include <QIcon>
#include <optional>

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
    // Stopped from outside, nobody may be there to answer the closing question: the
    // program saves what changed and ends, even with a message box open (the start-up
    // question included).
    std::optional<int> stopped;
    skua::app::StopRequest stop;
    QObject::connect(&stop, &skua::app::StopRequest::requested, &window, [&] {
        stopped = window.StopFromOutside();
        QCoreApplication::exit(*stopped);
    });
    window.Start();
    if (stopped) return *stopped;
    window.show();
    return app.exec();
}
