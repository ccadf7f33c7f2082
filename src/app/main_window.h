#pragma once
// The workstation's main window, Form1: builds the window design, binds it to the
// workstation's screen model, starts up, runs the one-second clock, previews Enter and
// Escape and asks before closing.
#include <QMainWindow>
#include <filesystem>

#include "station/workstation.h"

class QTimer;

namespace skua::app {

class ScreenBinding;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `workingFolder` holds "skua.log" and "resources"; `programFolder` the program's own
    // "resources" (the terminal font).
    MainWindow(Ports ports, std::filesystem::path workingFolder, QString programFolder);

    Workstation& workstation() { return m_ws; }
    ScreenBinding& binding() { return *m_binding; }
    // The server timer (1000 ms), stopped until the server link starts it.
    QTimer& timerServer() { return *m_timerServer; }

    // Start-up, once: the settings of the working folder ("skua.ini"), the terminal font,
    // the workstation's load, then the clock.
    void Start();
    // One tick of the clock: skipped while a handler waits on a message box.
    void Tick();
    void ServerTick();
    // Closing on a stop from outside: no question, the session saved when it changed and
    // the clock stopped. Returns the program's exit status: non-zero when the save failed.
    int StopFromOutside();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClientResized();

    Workstation m_ws;
    QString m_programFolder;
    ScreenBinding* m_binding = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timerServer = nullptr;
};

}  // namespace skua::app
