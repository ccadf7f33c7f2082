#pragma once
// The window sees Enter and Escape before the control with the focus does, as a
// controller expects of the flight form: Enter confirms, Escape cancels, whichever box
// holds the cursor.
#include <QObject>
#include <functional>
#include <string>

#include "station/workstation.h"

class QWidget;

namespace skua::app {

class KeyPreview : public QObject {
    Q_OBJECT
public:
    // `handle` gets the key and the name of the focused control and returns true when
    // the key is consumed.
    using Handler = std::function<bool(Key, const std::string&)>;
    KeyPreview(QWidget& window, Handler handle);

    // The name of the control that holds the focus in `window` ("" when none does).
    static std::string FocusedControl(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    Handler m_handle;
};

}  // namespace skua::app
