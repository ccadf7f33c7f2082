#pragma once
// The fixed-pitch face "DID Terminal" in which the lists, the flight form and the clock
// are shown, so that every column lines up.
#include <QFont>
#include <QString>

class QMainWindow;

namespace skua::app {

inline constexpr char kTerminalFamily[] = "DID Terminal";

// Registers "resources/did.ttf" under the program's folder for this process when the file
// is there (a failure is ignored). When no face of that name is then known, the name is
// mapped to a fixed-pitch face that setup installs.
void RegisterTerminalFont(const QString& programFolder);

// The terminal face at a size, as the plot and the data tags use it.
QFont TerminalFont(double pointSize);

// Gives the window and its terminal-font controls the face, in start-up order, with the
// sizes that start-up sets; the other controls keep the fonts of the window design.
void ApplyTerminalFonts(QMainWindow& window);

}  // namespace skua::app
