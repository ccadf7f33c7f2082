#pragma once
// The widget that shows each kind of control of the screen model, created under the
// control's name (its objectName) at its place in the window design.
#include <QRect>
#include <QWidget>

#include "core/screen_model.h"

namespace skua::app {

// The fonts of the window design: a proportional face for captions and commands.
QFont DesignFont(double pointSize, bool bold = false);

// Frame: FrameBox; Label: ClickableLabel; TextBox and PasswordBox: QLineEdit;
// MultiLineTextBox: QPlainTextEdit; Button: QPushButton; CheckBox: QCheckBox;
// OptionButton: QRadioButton; List: QListView over a LinesModel; Shape: QFrame;
// Picture: the plot surface. The window and menu entries are not widgets of this kind.
QWidget* CreateControlWidget(const Control& c, QWidget* parent, const QRect& place);

// A fixed caption of the window design (not a control of the model).
QWidget* CreateCaption(const QString& text, QWidget* parent, const QRect& place, Qt::Alignment align = Qt::AlignLeft);

// A screen reader names `control` by the caption shown with it (a list view takes no name
// from its caption by itself, so the name is given too).
void NameByCaption(QWidget* caption, QWidget* control);

}  // namespace skua::app
