#pragma once
// The Help menu, the window's own: "Quick Guide" opens a window with the guide for a
// controller new to the program (one Markdown text, built into the program, which the
// README links to), and "About" gives the version, the licence and the credits of the data.
#include <QString>

class QMainWindow;
class QMenu;

namespace skua::app {

// The entries of the menu "Help": "Quick Guide" (`mnuHelpGuide`) and "About" (`mnuHelpAbout`).
void FillHelpMenu(QMenu& help, QMainWindow& window);

// The About box's text: program, version, licence and the sources of the built-in data.
QString AboutText();

}  // namespace skua::app
