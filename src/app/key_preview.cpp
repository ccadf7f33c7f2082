#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace skua::app {

KeyPreview::KeyPreview(QWidget& window, Handler handle) : QObject(&window), m_window(window), m_handle(std::move(handle)) {
    qApp->installEventFilter(this);
}

std::string KeyPreview::FocusedControl(const QWidget& window) {
    for (QWidget* w = QApplication::focusWidget(); w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName().toStdString();
    return {};
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // A key is delivered to the focused widget first and then to its parents; look at it
    // once, on its first delivery, and only when it is meant for this window (not for a
    // message box in front of it).
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_window;
    if (watched != target || target->window() != &m_window) return false;
    // The menu bar, entered with Alt, takes its own Enter (open, choose) and Escape (leave).
    if (qobject_cast<QMenuBar*>(target)) return false;
    Key key = Key::Other;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = Key::Enter;
            break;
        case Qt::Key_Escape:
            key = Key::Escape;
            break;
        default:
            return false;
    }
    return m_handle(key, FocusedControl(m_window));
}

}  // namespace skua::app
