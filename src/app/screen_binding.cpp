/*
 * Binds the workstation's screen model to the Qt widgets of the main window in both directions.
 * The constructor pairs each model control with the widget, menu or action of the same object
 * name, and keeps each widget's design palette. User input writes the new text, value or selection
 * into the control and dispatches the matching workstation event. Every dispatch ends with Show,
 * which pushes what changed in the model back to the widgets. Each binding keeps a Shown copy of
 * what was last displayed, so Show touches only the differences. While m_showing is set, the
 * change signals those updates raise are not taken back into the model.
 */
#include "screen_binding.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "clickable_label.h"
#include "colour_meaning.h"
#include "control_colours.h"
#include "lines_model.h"
#include "plot_canvas.h"
#include "station/workstation.h"

namespace skua::app {

namespace {

// The model keeps line breaks as CR LF; the text widgets use LF.
QString ToWidgetText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// The reverse of ToWidgetText: each LF the widget holds becomes the model's CR LF again.
std::string FromWidgetText(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s.toStdString();
}

// Doubles each ampersand so it shows as written and is not taken as a shortcut marker, e.g. "A&B"
// becomes "A&&B".
QString ButtonCaption(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QRect ToQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }
Rect FromQRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

}  // namespace

ScreenBinding::ScreenBinding(Workstation& ws, QMainWindow& window)
    : QObject(&window), m_ws(ws), m_screen(ws.screen()), m_window(window) {
    const std::vector<Control*> controls = m_screen.AllControls();
    m_bindings.reserve(controls.size());  // the input connections keep pointers to the entries
    // Every binding is made before any is connected, so the vector no longer grows once the
    // lambdas capture the entries' addresses.
    for (Control* c : controls) Bind(*c);
    for (Binding& b : m_bindings) ConnectInput(b);
}

void ScreenBinding::Bind(Control& c) {
    Binding b;
    b.control = &c;
    const QString name = QString::fromStdString(c.name);
    // The window control binds to the main window itself and takes no design palette; its colours
    // are never rendered.
    if (c.kind == ControlKind::Window) {
        b.widget = &m_window;
    } else if (c.kind == ControlKind::MenuEntry) {
        // A menu entry is either a submenu, bound through the menu and the menu's own action, or a
        // plain action found by name.
        b.menu = m_window.findChild<QMenu*>(name);
        b.action = b.menu ? b.menu->menuAction() : m_window.findChild<QAction*>(name);
        Q_ASSERT_X(b.action, "ScreenBinding", qPrintable("no menu entry " + name));
    } else {
        b.widget = m_window.findChild<QWidget*>(name);
        Q_ASSERT_X(b.widget, "ScreenBinding", qPrintable("no widget " + name));
        // Kept so that Design colours can later be rendered from what the form set, whatever
        // palette changes follow.
        b.designPalette = b.widget->palette();
        b.designAutoFill = b.widget->autoFillBackground();
    }
    m_bindings.push_back(std::move(b));
}

// Copies each widget's current geometry into its control's rect, so the model starts from the
// layout the widgets have. The window, and menu entries (which have no widget), keep theirs.
void ScreenBinding::CaptureDesign() {
    for (Binding& b : m_bindings) {
        if (!b.widget || b.control->kind == ControlKind::Window) continue;
        b.control->rect = FromQRect(b.widget->geometry());
    }
}

// Runs a workstation event and then brings the widgets up to date from the model. m_depth counts
// the dispatches under way, and Show follows each one, an inner one included.
void ScreenBinding::Dispatch(const std::function<void()>& work) {
    ++m_depth;
    work();
    --m_depth;
    Show();
}

void ScreenBinding::Click(Binding& b) {
    // The event gets its own copy of the name, not a reference into the control.
    const std::string name = b.control->name;
    Dispatch([&] { m_ws.Click(name); });
}

void ScreenBinding::DblClick(Binding& b) {
    const std::string name = b.control->name;
    Dispatch([&] { m_ws.DblClick(name); });
}

// Option buttons of one container exclude each other: a click changes the values of its
// neighbours too.
void ScreenBinding::TakeOptionValues() {
    // Reads every option button's checked state into the model and into Shown alike, so the next
    // Show finds no difference to push back.
    for (Binding& o : m_bindings) {
        if (o.control->kind != ControlKind::OptionButton) continue;
        o.control->value = static_cast<QAbstractButton*>(o.widget)->isChecked() ? 1 : 0;
        o.shown.value = o.control->value;
    }
}

void ScreenBinding::ConnectInput(Binding& b) {
    Binding* p = &b;
    switch (b.control->kind) {
        case ControlKind::TextBox:
        case ControlKind::PasswordBox:
            // textEdited fires only for the user's edits, not for setText, so no m_showing check
            // is needed. Shown takes the text too, so Show then leaves the box alone.
            connect(static_cast<QLineEdit*>(b.widget), &QLineEdit::textEdited, this, [this, p](const QString& text) {
                p->control->text = text.toStdString();
                p->shown.text = p->control->text;
                const std::string name = p->control->name;
                Dispatch([&] { m_ws.Change(name); });
            });
            break;
        case ControlKind::MultiLineTextBox: {
            auto* edit = static_cast<QPlainTextEdit*>(b.widget);
            // textChanged also fires for setPlainText, hence the m_showing check. This edit only
            // updates the model and raises no workstation event.
            connect(edit, &QPlainTextEdit::textChanged, this, [this, p, edit] {
                if (m_showing) return;
                p->control->text = FromWidgetText(edit->toPlainText());
                p->shown.text = p->control->text;
            });
            break;
        }
        case ControlKind::Button:
            connect(static_cast<QAbstractButton*>(b.widget), &QAbstractButton::clicked, this, [this, p] { Click(*p); });
            break;
        case ControlKind::CheckBox:
            // The checked state is written before the click, so the workstation's click handler
            // already sees the new value.
            connect(static_cast<QAbstractButton*>(b.widget), &QAbstractButton::clicked, this, [this, p](bool checked) {
                p->control->value = checked ? 1 : 0;
                p->shown.value = p->control->value;
                Click(*p);
            });
            break;
        case ControlKind::OptionButton:
            connect(static_cast<QAbstractButton*>(b.widget), &QAbstractButton::clicked, this, [this, p] {
                TakeOptionValues();
                Click(*p);
            });
            break;
        case ControlKind::Label: {
            auto* label = static_cast<ClickableLabel*>(b.widget);
            connect(label, &ClickableLabel::clicked, this, [this, p] { Click(*p); });
            connect(label, &ClickableLabel::doubleClicked, this, [this, p] { DblClick(*p); });
            break;
        }
        case ControlKind::MenuEntry:
            // A submenu's entry counts as clicked each time the submenu is about to open; a plain
            // entry counts as clicked when its action is triggered.
            if (b.menu)
                connect(b.menu, &QMenu::aboutToShow, this, [this, p] { Click(*p); });
            else
                connect(b.action, &QAction::triggered, this, [this, p] { Click(*p); });
            break;
        case ControlKind::List:
            ConnectListInput(b);
            break;
        case ControlKind::Picture:
            // The canvas hands its own events to Dispatch, so each of them also ends with a Show
            // like any other input.
            static_cast<PlotCanvas*>(b.widget)->Connect(m_ws, [this](const std::function<void()>& work) {
                Dispatch(work);
            });
            break;
        case ControlKind::Window:
        case ControlKind::Frame:
        case ControlKind::Shape:
            break;
    }
}

// A click on a line makes it the current line (and toggles its highlight in a list of
// several highlights) and is a click on the list; a double-click is the list's
// double-click. Moving with the keys only changes the current line.
void ScreenBinding::ConnectListInput(Binding& b) {
    Binding* p = &b;
    auto* view = static_cast<QListView*>(b.widget);
    // Shared by all four signals below. It takes the current line, and in a multi-select list it
    // rebuilds the highlight flags from the whole selection. Selected rows past the end of
    // highlighted are left out.
    auto takeSelection = [this, p, view] {
        ListControl& list = List(*p);
        const QModelIndex current = view->selectionModel()->currentIndex();
        list.current = current.isValid() ? current.row() : -1;
        p->shown.current = list.current;
        if (!list.multiSelect) return;
        std::fill(list.highlighted.begin(), list.highlighted.end(), 0);
        for (const QModelIndex& i : view->selectionModel()->selectedRows())
            if (static_cast<size_t>(i.row()) < list.highlighted.size()) list.highlighted[i.row()] = 1;
    };
    // Changes of the current line or selection that ShowList makes itself are ignored through
    // m_showing. A click or double-click takes the selection regardless.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, takeSelection] {
        if (!m_showing) takeSelection();
    });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, takeSelection] {
        if (!m_showing) takeSelection();
    });
    connect(view, &QAbstractItemView::clicked, this, [this, p, takeSelection] {
        takeSelection();
        Click(*p);
    });
    connect(view, &QAbstractItemView::doubleClicked, this, [this, p, takeSelection] {
        takeSelection();
        DblClick(*p);
    });
}

// Pushes every control, then raises the widgets whose z changed since the last Show, lowest z
// first, so the highest ends on top. A control shown for the first time is not raised. The focus
// comes last.
void ScreenBinding::Show() {
    m_showing = true;
    std::vector<Binding*> raised;
    for (Binding& b : m_bindings) {
        const int shownZ = b.shown.z;
        const bool first = !b.shown.valid;
        ShowControl(b);
        if (b.widget && b.control->z != shownZ && !first) raised.push_back(&b);
        b.shown.z = b.control->z;
    }
    std::sort(raised.begin(), raised.end(), [](Binding* a, Binding* b) { return a->control->z < b->control->z; });
    for (Binding* b : raised) b->widget->raise();
    ShowFocus();
    m_showing = false;
}

// A control not yet shown (Shown not valid) has every property set; after that, only the
// properties that differ from Shown. ShowList and the canvas's Refresh are called on every pass,
// and ShowList compares revisions itself.
void ScreenBinding::ShowControl(Binding& b) {
    const Control& c = *b.control;
    Shown& s = b.shown;
    const bool all = !s.valid;
    s.valid = true;
    if (all || c.text != s.text) ShowText(b);
    if (all || c.value != s.value) ShowValue(b);
    if (all || c.back != s.back || c.fore != s.fore) ShowColours(b);
    if (all || c.toolTip != s.toolTip) {
        if (b.action)
            b.action->setToolTip(QString::fromStdString(c.toolTip));
        else
            b.widget->setToolTip(QString::fromStdString(c.toolTip));
        s.toolTip = c.toolTip;
    }
    if (all || c.enabled != s.enabled) {
        if (b.action)
            b.action->setEnabled(c.enabled);
        else
            b.widget->setEnabled(c.enabled);
        s.enabled = c.enabled;
    }
    if (c.kind == ControlKind::List) ShowList(b);
    if (c.kind == ControlKind::Picture) static_cast<PlotCanvas*>(b.widget)->Refresh();
    // Windows and menu entries have no geometry. Visibility is applied only through a menu entry's
    // action; for the window it is recorded but not applied.
    if (c.kind == ControlKind::Window || c.kind == ControlKind::MenuEntry) {
        if (b.action && (all || c.visible != s.visible)) b.action->setVisible(c.visible);
        s.visible = c.visible;
        return;
    }
    if (all || c.rect != s.rect) {
        b.widget->setGeometry(ToQRect(c.rect));
        s.rect = c.rect;
    }
    if (all || c.visible != s.visible) {
        b.widget->setVisible(c.visible);
        s.visible = c.visible;
    }
}

void ScreenBinding::ShowText(Binding& b) {
    const Control& c = *b.control;
    b.shown.text = c.text;
    const QString text = QString::fromStdString(c.text);
    switch (c.kind) {
        case ControlKind::Window:
            m_window.setWindowTitle(text);
            break;
        case ControlKind::Frame:
            static_cast<QGroupBox*>(b.widget)->setTitle(text);
            break;
        case ControlKind::Label:
            static_cast<ClickableLabel*>(b.widget)->ShowText(text);
            break;
        case ControlKind::TextBox:
        case ControlKind::PasswordBox: {
            auto* box = static_cast<QLineEdit*>(b.widget);
            // Set only when the text differs, so the cursor is not moved when the model already
            // holds the same text.
            if (box->text() != text) box->setText(text);
            break;
        }
        case ControlKind::MultiLineTextBox: {
            auto* edit = static_cast<QPlainTextEdit*>(b.widget);
            const QString shown = ToWidgetText(c.text);
            // Compared in widget form, with LF breaks, so the model's CR LF alone does not reset
            // the text.
            if (edit->toPlainText() != shown) edit->setPlainText(shown);
            break;
        }
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            static_cast<QAbstractButton*>(b.widget)->setText(ButtonCaption(c.text));
            break;
        case ControlKind::MenuEntry:
            if (b.menu) {
                b.menu->setTitle(text);
                b.menu->setAccessibleName(text);  // the open menu is read by its title
            } else {
                b.action->setText(text);
            }
            break;
        case ControlKind::List:
        case ControlKind::Shape:
        case ControlKind::Picture:
            break;
    }
}

void ScreenBinding::ShowValue(Binding& b) {
    const Control& c = *b.control;
    b.shown.value = c.value;
    const bool on = c.value != 0;
    switch (c.kind) {
        case ControlKind::CheckBox:
            static_cast<QAbstractButton*>(b.widget)->setChecked(on);
            break;
        case ControlKind::OptionButton: {
            // An exclusive option cannot be switched off directly, only by a neighbour;
            // the model may leave every option of a group off.
            auto* option = static_cast<QRadioButton*>(b.widget);
            // Auto-exclusivity is dropped only for the setChecked call. A model value of 0 thus
            // unchecks an option even when it is the group's checked one, and the flag is restored
            // afterwards.
            option->setAutoExclusive(on);
            option->setChecked(on);
            option->setAutoExclusive(true);
            break;
        }
        case ControlKind::MenuEntry:
            if (b.action->isCheckable()) b.action->setChecked(on);
            break;
        default:
            break;
    }
}

// Design colours come from the palette the widget had when bound, in the role its kind uses. Rgb
// is taken as given, and the two system colours come from the window's current palette.
QColor ScreenBinding::Render(const Colour& c, const Binding& b, bool back) const {
    const ControlKind kind = b.control->kind;
    switch (c.kind) {
        case Colour::Kind::Design:
            return b.designPalette.color(back ? BackRole(kind) : ForeRole(kind));
        case Colour::Kind::Rgb:
            return QColor::fromRgb(c.rgb);
        case Colour::Kind::InactiveBorder:
        case Colour::Kind::ButtonFace:
            return SystemColour(c.kind, m_window.palette());
    }
    return {};
}

void ScreenBinding::ShowColours(Binding& b) {
    const Control& c = *b.control;
    b.shown.back = c.back;
    b.shown.fore = c.fore;
    if (!b.widget || c.kind == ControlKind::Window) return;
    QPalette p = b.widget->palette();
    p.setColor(BackRole(c.kind), Render(c.back, b, true));
    p.setColor(ForeRole(c.kind), Render(c.fore, b, false));
    b.widget->setPalette(p);
    // Only the Window role is painted through the background fill. Fill is on for any colour the
    // model sets, and falls back to the form's own setting for Design.
    if (BackRole(c.kind) == QPalette::Window)
        b.widget->setAutoFillBackground(c.back.kind != Colour::Kind::Design || b.designAutoFill);
    // A null meaning leaves the accessible description as it was.
    if (const QString meaning = ColourMeaning(m_screen, c); !meaning.isNull()) b.widget->setAccessibleDescription(meaning);
}

void ScreenBinding::ShowList(Binding& b) {
    ListControl& list = List(b);
    Shown& s = b.shown;
    // Nothing to do unless the lines or the current line changed since the last Show.
    const bool linesChanged = list.revision != s.revision;
    if (!linesChanged && list.current == s.current) return;
    auto* view = static_cast<QListView*>(b.widget);
    auto* rows = static_cast<LinesModel*>(view->model());
    if (linesChanged) {
        // The lines in view stay in view: rows dropped off the top take the scroll with them.
        const uint64_t dropped = list.dropped - s.dropped;
        const int rowStep = view->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                                ? 1
                                : std::max(1, view->sizeHintForRow(0) + view->spacing());
        const int scrolled = view->verticalScrollBar()->value();
        rows->SetLines(list.lines, dropped);
        // For example, with per-pixel scrolling and rows 16 pixels apart, 3 rows dropped and the
        // bar at 100: back = min(3, 100 / 16 = 6) * 16 = 48, so the bar moves to 52. With the bar
        // at 20, back = min(3, 1) * 16 = 16, and the bar moves to 4.
        const int back = static_cast<int>(std::min<uint64_t>(dropped, static_cast<uint64_t>(scrolled / rowStep))) * rowStep;
        view->verticalScrollBar()->setValue(scrolled - back);
    }

    QItemSelection selection;
    const int count = rows->rowCount();
    if (list.multiSelect) {
        const int n = std::min<int>(count, static_cast<int>(list.highlighted.size()));
        // Each run of adjacent highlighted rows goes in as one range; e.g. flags 1, 1, 0, 1 make
        // ranges 0-1 and 3-3. Rows past the end of either the model or the flags are not selected.
        for (int i = 0; i < n; ++i) {
            if (!list.highlighted[i]) continue;
            int j = i;
            while (j + 1 < n && list.highlighted[j + 1]) ++j;
            selection.select(rows->index(i), rows->index(j));
            i = j;
        }
    } else if (list.current >= 0 && list.current < count) {
        selection.select(rows->index(list.current), rows->index(list.current));
    }
    QItemSelectionModel* sm = view->selectionModel();
    // ClearAndSelect replaces the whole selection. The current index is then moved with NoUpdate,
    // so it does not change the selection just made.
    sm->select(selection, QItemSelectionModel::ClearAndSelect);
    const QModelIndex current = list.current >= 0 && list.current < count ? rows->index(list.current) : QModelIndex();
    sm->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    if (current.isValid()) view->scrollTo(current);

    s.revision = list.revision;
    s.dropped = list.dropped;
    s.current = list.current;
}

// The keyboard focus moves only when the model's focus revision has changed, so an ordinary redraw
// leaves the focus where the user put it. The widget whose control has the model's focus name then
// gets the focus.
void ScreenBinding::ShowFocus() {
    if (m_screen.focusRevision == m_focusRevision) return;
    m_focusRevision = m_screen.focusRevision;
    for (Binding& b : m_bindings)
        if (b.widget && b.control->name == m_screen.focus) b.widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace skua::app
