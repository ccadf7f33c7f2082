#pragma once
// The one link between the screen model and the window's widgets. Every control of the
// model is bound by name to the widget or menu entry with that objectName. What the
// controller does (typing, checking, choosing a line, clicking) goes into the model and
// then to the workstation as a click or double-click on that control; after every piece
// of work the changed parts of the model are shown.
#include <QObject>
#include <QPalette>
#include <functional>
#include <string>
#include <vector>

#include "core/screen_model.h"

class QAction;
class QMainWindow;
class QMenu;

namespace skua {
class Workstation;
}

namespace skua::app {

class ScreenBinding : public QObject {
    Q_OBJECT
public:
    ScreenBinding(Workstation& ws, QMainWindow& window);

    // Takes the window design's places of the controls into the model.
    void CaptureDesign();

    // Runs one piece of work of the workstation (an event handler, a tick, a key, a
    // finished download), then shows the model.
    void Dispatch(const std::function<void()>& work);
    // True while a piece of work is running, for instance while it waits for the answer
    // to a message box; a clock tick then is skipped rather than run in the middle of it.
    bool Busy() const { return m_depth > 0; }

    // Shows every part of the model that changed since it was last shown.
    void Show();

private:
    // What the widget shows at present, to change only what differs from the model.
    struct Shown {
        bool valid = false;
        std::string text, toolTip;
        bool visible = false, enabled = false;
        int value = 0;
        Colour back, fore;
        int z = 0;
        Rect rect;
        uint64_t revision = 0;
        uint64_t dropped = 0;
        int current = -1;
    };
    struct Binding {
        Control* control = nullptr;
        QWidget* widget = nullptr;  // nullptr for menu entries
        QAction* action = nullptr;  // menu entries: the entry, or the menu's own action
        QMenu* menu = nullptr;      // menus that open a list of entries
        QPalette designPalette;
        bool designAutoFill = false;
        Shown shown;
    };

    void Bind(Control& c);
    void ConnectInput(Binding& b);
    void ConnectListInput(Binding& b);
    void Click(Binding& b);
    void DblClick(Binding& b);
    void TakeOptionValues();

    void ShowControl(Binding& b);
    void ShowText(Binding& b);
    void ShowValue(Binding& b);
    void ShowColours(Binding& b);
    void ShowList(Binding& b);
    void ShowFocus();
    QColor Render(const Colour& c, const Binding& b, bool back) const;
    ListControl& List(Binding& b) { return static_cast<ListControl&>(*b.control); }

    Workstation& m_ws;
    ScreenModel& m_screen;
    QMainWindow& m_window;
    std::vector<Binding> m_bindings;
    uint64_t m_focusRevision = 0;
    int m_depth = 0;
    bool m_showing = false;
};

}  // namespace skua::app
