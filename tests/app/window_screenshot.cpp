// Saves a picture of the workstation's window after start-up and one clock tick, to look
// at the window as a controller sees it (run under xvfb-run for a real X server):
//     skua_screenshot OUT.png [WIDTHxHEIGHT] [--traffic FLIGHTS] [--screen] [BUTTON | MENU-ENTRY | BOX=TEXT ...]
// --traffic puts FLIGHTS sample flights along ten NAT tracks (every twelfth overdue at its
// next point), with the track message loaded and its overlay on. The buttons, given by name, are clicked in order before the
// picture is taken, e.g. "Command4 cmdNewFlightPlan cmdList" enters one practice flight and
// shows the main list, "cmdMap" shows the plot; NAME=TEXT types TEXT into the control of
// that name as keys ("cmdNew txtTrack=C", or "cmdMap picPlot=+++" for the plot three
// steps zoomed in); a menu entry, given by name, is chosen ("mnuHelpGuide"). --screen takes
// the whole screen a moment after the last step instead of the main window, so that the
// windows and message boxes the steps opened are in the picture ("--screen cmdDelete" shows
// the question it asks). The working folder (log, session file) is a
// temporary folder, removed at the end, so a picture leaves nothing behind.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/main_window.h"
#include "app/qt_ports.h"
#include "app/screen_binding.h"
#include "core/zulu.h"
#include "support/sample_traffic.h"

namespace {

void PutSampleTraffic(skua::app::MainWindow& window, int flights) {
    skua::Workstation& ws = window.workstation();
    window.binding().Dispatch([&] {
        skua::test::PutSampleTraffic(ws.flights(), std::clamp(flights, 0, skua::kScannedSlots));
        // Every twelfth flight has missed its report at its next point.
        for (int slot = 6; slot < flights && slot < skua::kScannedSlots; slot += 12) {
            ws.flights()[slot].WPT2 = "5040";
            ws.flights()[slot].WPT2Z = skua::FormatHHNN(skua::ZuluNow(ws.context().ports.clock).AddMinutes(-10));
        }
        const std::vector<std::string> tracks = skua::test::SampleNATLines(10);
        std::copy(tracks.begin(), tracks.end(), ws.state().NATLines.begin());
        ws.state().NATLoaded = true;
        ws.screen().mnuNATSFDDDisplay.value = 1;
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [WIDTHxHEIGHT] [--traffic FLIGHTS] [BUTTON ...]\n", argv[0]);
        return 2;
    }
    const QTemporaryDir workingFolder;
    if (!workingFolder.isValid()) {
        std::fprintf(stderr, "no temporary working folder: %s\n", qPrintable(workingFolder.errorString()));
        return 1;
    }
    skua::app::QtPorts ports;
    skua::app::MainWindow window(ports.ports(), workingFolder.path().toStdString(),
                                 QCoreApplication::applicationDirPath());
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
    if (next + 1 < argc && std::strcmp(argv[next], "--traffic") == 0) {
        PutSampleTraffic(window, std::atoi(argv[next + 1]));
        next += 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The whole screen, taken from the event loop: a step that opens a message box waits in
    // that box's own loop, which the picture then ends.
    std::optional<int> screenStatus;
    const bool wholeScreen = next < argc && std::strcmp(argv[next], "--screen") == 0;
    if (wholeScreen) {
        ++next;
        QTimer::singleShot(1500, &window, [&] {
            window.Tick();
            screenStatus = QGuiApplication::primaryScreen()->grabWindow(0).save(out) ? 0 : 1;
            QCoreApplication::exit(*screenStatus);
        });
    }
    for (; next < argc; ++next) {
        const QString argument = QString::fromLocal8Bit(argv[next]);
        if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
            auto* box = window.findChild<QWidget*>(argument.left(equals));
            if (!box) {
                std::fprintf(stderr, "no control %s\n", argv[next]);
                return 2;
            }
            QTest::keyClicks(box, argument.mid(equals + 1));
            continue;
        }
        if (auto* entry = window.findChild<QAction*>(argument)) {
            entry->trigger();
        } else if (auto* button = window.findChild<QAbstractButton*>(argument)) {
            button->click();
        } else {
            std::fprintf(stderr, "no button or menu entry %s\n", argv[next]);
            return 2;
        }
        if (screenStatus) return *screenStatus;
    }
    if (wholeScreen) return screenStatus ? *screenStatus : QApplication::exec();
    window.Tick();
    QApplication::processEvents();
    return window.grab().save(out) ? 0 : 1;
}
