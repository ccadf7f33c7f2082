#pragma once
// A label of the window. The controller can click or double-click it: several labels of
// the flight form and the handoff banner are commands, which the keyboard reaches too. A
// screen reader hears what the label is along with what it shows.
#include <QLabel>

namespace skua::app {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent) : QLabel(parent) {}

    // What the label is, said before what it shows ("Stored WPT1: 5030"), so that a bare
    // value, or a label that shows nothing yet, still tells a screen reader what it is.
    void setSpokenCaption(const QString& caption);
    // Makes the label a command of the keyboard too: Tab stops on it while it shows
    // something to act on, and Space presses it as a click does. (Enter stays the
    // window's: it confirms the flight form.)
    void setKeyboardCommand();
    // Shows the label's new text; what a screen reader hears, and whether Tab stops on a
    // command, follow it.
    void ShowText(const QString& text);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void FollowText();

    QString m_spokenCaption;
    bool m_keyboardCommand = false;
};

}  // namespace skua::app
