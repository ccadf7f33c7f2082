#pragma once
// Which palette colours carry a control's background and text colour, by kind of control,
// and the system colours of the design rendered from the window's palette.
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "core/screen_model.h"

namespace skua::app {

QPalette::ColorRole BackRole(ControlKind kind);
QPalette::ColorRole ForeRole(ControlKind kind);

// Paints a control's background and text in the given colours; labels, frames and
// shapes fill their background only once they are given one.
void SetBackColour(QWidget* w, ControlKind kind, const QColor& colour);
void SetForeColour(QWidget* w, ControlKind kind, const QColor& colour);

// The design's system colours, as the window's palette renders them: the inactive window
// border as the palette's mid-dark tone, the button face as its button colour.
QColor SystemColour(Colour::Kind kind, const QPalette& windowPalette);

}  // namespace skua::app
