// Saves a picture of the workstation's window after start-up and one clock tick, to look
// at the window as a controller sees it (run under xvfb-run for a real X server):
//     skua_screenshot OUT.png [WIDTHxHEIGHT] [BUTTON ...]
// The buttons, given by name, are clicked in order before the picture is taken, e.g.
// "Command4 cmdNewFlightPlan cmdList" enters one practice flight and shows the main list.
// The working folder is the current folder.
#include <QAbstractButton>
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
        std::fprintf(stderr, "usage: %s OUT.png [WIDTHxHEIGHT] [BUTTON ...]\n", argv[0]);
        return 2;
    }
    skua::app::QtPorts ports;
    skua::app::MainWindow window(ports.ports(), QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath());
    ports.dialogs.SetParent(&window);
    window.Start();
    int next = 2;
    if (argc > next) {
        const QStringList size = QString::fromLatin1(argv[next]).split(QLatin1Char('x'));
        if (size.size() == 2 && size[0].toInt() > 0) {
            window.resize(size[0].toInt(), size[1].toInt());
            ++next;
        }
    }
    window.show();
    QApplication::processEvents();
    for (; next < argc; ++next) {
        auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(argv[next]));
        if (!button) {
            std::fprintf(stderr, "no button %s\n", argv[next]);
            return 2;
        }
        button->click();
    }
    window.Tick();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
