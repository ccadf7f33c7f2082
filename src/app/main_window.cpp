#include "main_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include "control_colours.h"
#include "control_widgets.h"
#include "key_preview.h"
#include "screen_binding.h"
#include "settings_file.h"
#include "terminal_font.h"
#include "window_design.h"

namespace skua::app {

namespace {

constexpr int kTickMs = 1000;

// A dark console palette: grey window, darker controls, light text; entries that cannot be
// used now in a dimmer grey.
QPalette ConsolePalette() {
    QPalette p(QColor(0x4A, 0x50, 0x58), QColor(0x24, 0x28, 0x2C));
    p.setColor(QPalette::WindowText, QColor(0xE0, 0xE4, 0xE8));
    p.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));
    p.setColor(QPalette::AlternateBase, QColor(0x1C, 0x1F, 0x22));
    p.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE0));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x4D, 0xA6, 0xFF));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, QColor(0x8A, 0x90, 0x96));
    return p;
}

QTimer* NamedTimer(QObject* owner, const char* name) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(kTickMs);
    return timer;
}

}  // namespace

MainWindow::MainWindow(Ports ports, std::filesystem::path workingFolder, QString programFolder)
    : m_ws(ports, std::move(workingFolder)), m_programFolder(std::move(programFolder)) {
    setObjectName(QStringLiteral("Form1"));
    // The whole program in the console's colours: its menus and message boxes are windows
    // of their own, which take the application's palette rather than the main window's.
    QApplication::setPalette(ConsolePalette());
    setPalette(ConsolePalette());
    setFont(DesignFont(9));

    ScreenModel& s = m_ws.screen();
    auto* client = new QWidget(this);
    client->setFont(DesignFont(9));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    BuildViewArea(s, client);
    BuildFlightForm(s, client);
    BuildHistory(s, client);
    BuildRightColumn(s, client);
    BuildPanels(s, client);
    BuildMenus(s, *this);

    m_binding = new ScreenBinding(m_ws, *this);
    m_binding->CaptureDesign();
    s.Form1.rect = {0, 0, kOpeningClientSize.width(), kOpeningClientSize.height()};
    resize(kOpeningClientSize.width(), kOpeningClientSize.height() + menuBar()->sizeHint().height());
    client->installEventFilter(this);

    m_timer1 = NamedTimer(this, "Timer1");
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::Tick);
    m_timerServer = NamedTimer(this, "TimerServer");
    connect(m_timerServer, &QTimer::timeout, this, &MainWindow::ServerTick);

    new KeyPreview(*this, [this](Key key, const std::string& focused) {
        bool consumed = false;
        m_binding->Dispatch([&] { consumed = m_ws.Form_KeyPress(key, focused); });
        return consumed;
    });

    // Work that arrives on its own (a finished download) is shown before the window waits
    // for the next event; showing an unchanged model costs next to nothing.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!m_binding->Busy()) m_binding->Show();
    });
}

void MainWindow::Start() {
    const std::filesystem::path iniFile = m_ws.context().folder / kSettingsFileName;
    m_ws.context().settings = LoadSettings(QString::fromStdString(iniFile.string()));
    RegisterTerminalFont(m_programFolder);
    ApplyTerminalFonts(*this);
    m_binding->Dispatch([this] { m_ws.Form_Load(); });
    m_timer1->start();
    m_timerServer->start();
}

void MainWindow::Tick() {
    if (m_binding->Busy()) return;
    m_binding->Dispatch([this] { m_ws.Timer1_Timer(); });
}

void MainWindow::ServerTick() {
    if (m_binding->Busy()) return;
    m_binding->Dispatch([this] { m_ws.TimerServer_Timer(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool cancelled = false;
    m_binding->Dispatch([&] { cancelled = m_ws.Form_QueryUnload(); });
    if (cancelled) {
        event->ignore();
        return;
    }
    m_timer1->stop();
    m_timerServer->stop();
    event->accept();
}

int MainWindow::StopFromOutside() {
    bool saved = true;
    m_binding->Dispatch([&] { saved = m_ws.Form_StopFromOutside(); });
    m_timer1->stop();
    m_timerServer->stop();
    return saved ? 0 : 1;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) m_ws.screen().minimised = isMinimized();
}

// The regions follow a new width at once rather than at the next tick; the workstation
// decides, as on every tick, whether anything is to be arranged.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) ClientResized();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ClientResized() {
    const QSize size = centralWidget()->size();
    m_ws.screen().Form1.rect = {0, 0, size.width(), size.height()};
    if (m_binding->Busy()) return;
    m_binding->Dispatch([this] { m_ws.ArrangeScreen(); });
}

}  // namespace skua::app
