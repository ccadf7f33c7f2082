// Saves a picture of the workstation's window after start-up and one clock tick, to look
// at the window as a controller sees it (run under xvfb-run for a real X server):
//     skua_screenshot OUT.png [WIDTHxHEIGHT]
// The working folder is the current folder.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "app/main_window.h"
#include "app/qt_ports.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    skua::app::QtPorts ports;
    skua::app::MainWindow window(ports.ports(), QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath());
    window.Start();
    if (argc > 2) {
        const QStringList size = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
        if (size.size() == 2) window.resize(size[0].toInt(), size[1].toInt());
    }
    window.show();
    QApplication::processEvents();
    window.Tick();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
