/*
 * Maps each kind of control to the palette roles that hold its background and text. Entry fields
 * and lists use Base and Text, buttons use Button and ButtonText, and every other kind uses Window
 * and WindowText. The setters write the colour into a copy of the widget's palette and set that
 * copy back.
 */
#include "control_colours.h"

namespace skua::app {

QPalette::ColorRole BackRole(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::MultiLineTextBox:
        case ControlKind::PasswordBox:
        case ControlKind::List:
            return QPalette::Base;
        case ControlKind::Button:
            return QPalette::Button;
        default:
            return QPalette::Window;
    }
}

QPalette::ColorRole ForeRole(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::MultiLineTextBox:
        case ControlKind::PasswordBox:
        case ControlKind::List:
            return QPalette::Text;
        case ControlKind::Button:
            return QPalette::ButtonText;
        default:
            return QPalette::WindowText;
    }
}

void SetBackColour(QWidget* w, ControlKind kind, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(BackRole(kind), colour);
    w->setPalette(p);
    // A widget painted in the Window role draws no background unless auto-fill is on, so it is
    // switched on once it is given a colour.
    if (BackRole(kind) == QPalette::Window) w->setAutoFillBackground(true);
}

void SetForeColour(QWidget* w, ControlKind kind, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(ForeRole(kind), colour);
    w->setPalette(p);
}

QColor SystemColour(Colour::Kind kind, const QPalette& windowPalette) {
    // Every kind other than ButtonFace gets the inactive Mid tone.
    return kind == Colour::Kind::ButtonFace ? windowPalette.color(QPalette::Button)
                                            : windowPalette.color(QPalette::Inactive, QPalette::Mid);
}

}  // namespace skua::app
