/*
 * Reads the command line through a temporary core application before any window exists. Help and
 * version are answered and the program ends; otherwise the working folder is chosen, created and
 * returned as an absolute path. ProgramDataFolder finds the program's own files beside the
 * executable or in ../share/skua.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "core/version.h"

namespace skua::app {

QString WorkingFolderFromCommandLine(int argc, char* argv[]) {
    // A core application only: the parser's answers need no display.
    QCoreApplication core(argc, argv);
    // The application name set here is what --version reports and what AppDataLocation is built
    // from, so it must be set before either is used.
    QCoreApplication::setApplicationName(QStringLiteral("skua"));
    QCoreApplication::setApplicationVersion(QString::fromStdString(VersionText()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Oceanic air traffic control workstation for the North Atlantic on a flight-simulation network."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption folder(
        QStringList{QStringLiteral("f"), QStringLiteral("folder")},
        QStringLiteral("Working folder: the log, the session file and strip sheet, skua.ini. Default: %1.")
            .arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        QStringLiteral("folder"));
    parser.addOption(folder);
    parser.process(core);  // ends the program after --help, --version or an unknown option

    // Without --folder, the working folder is the same location the help text shows as the
    // default.
    const QString chosen = parser.isSet(folder) ? parser.value(folder)
                                                : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath creates any missing parent folders too, and does nothing when the folder already
    // exists.
    QDir().mkpath(chosen);
    return QDir(chosen).absolutePath();
}

QString ProgramDataFolder() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    if (programDir.exists(QStringLiteral("resources"))) return programDir.path();
    // cleanPath folds away the "..", so /usr/bin/../share/skua becomes /usr/share/skua.
    return QDir::cleanPath(programDir.filePath(QStringLiteral("../share/skua")));
}

}  // namespace skua::app
