#include "clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace skua::app {

void ClickableLabel::setSpokenCaption(const QString& caption) {
    m_spokenCaption = caption;
    FollowText();
}

void ClickableLabel::setKeyboardCommand() {
    m_keyboardCommand = true;
    FollowText();
}

void ClickableLabel::ShowText(const QString& text) {
    setText(text);
    FollowText();
}

void ClickableLabel::FollowText() {
    if (!m_spokenCaption.isEmpty())
        setAccessibleName(text().isEmpty() ? m_spokenCaption : m_spokenCaption + QStringLiteral(": ") + text());
    // Only by Tab, not by a click: a click on the label is the command itself and leaves
    // the focus where the command puts it.
    if (m_keyboardCommand) setFocusPolicy(text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* e) {
    if (m_keyboardCommand && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

// A label with the focus would otherwise start laying its text out for selection, and
// draw it differently; the text is only read here.
void ClickableLabel::focusInEvent(QFocusEvent* e) { QWidget::focusInEvent(e); }

void ClickableLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

}  // namespace skua::app
