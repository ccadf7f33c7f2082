#pragma once
// The workstation's command line: "--help" and "--version" are answered (and the program
// ends) before any window or display is needed; otherwise the working folder to use.
#include <QString>

namespace skua::app {

// The working folder named with --folder, or the user's data folder for the program
// (created when missing). Exits the process after --help, --version or a bad option.
QString WorkingFolderFromCommandLine(int argc, char* argv[]);

// Where the program's own files are: "resources/" beside the program in a build, or the
// shared data folder of an installed program (/usr/share/skua beside /usr/bin/skua).
QString ProgramDataFolder();

}  // namespace skua::app
