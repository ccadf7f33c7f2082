/*
 * Makes the terminal face available and applies it. RegisterTerminalFont loads the bundled file,
 * or maps the family name to the fallback when no face of that name is known; TerminalFont builds
 * the face at a size; ApplyTerminalFonts sets it on the window and on named controls. Registering
 * before the faces are used lets the family name resolve to the bundled file or the fallback.
 */
#include "terminal_font.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>

namespace skua::app {

namespace {

// Installed by setup (fonts-dejavu-core): fixed pitch, with the « conflict mark.
constexpr char kFallbackFamily[] = "DejaVu Sans Mono";

struct FontStep {
    const char* control;  // "" for the window itself
    double pointSize;     // 0 keeps the design size
};

// Applied in this order; pointSize 0 keeps each control's current size, so only List1, List1Alpha,
// lblListHeaders and listTransfers (12) and txt_scratchpad (10) are resized. The window's step
// comes first, so children without a font of their own take the family from it.
constexpr FontStep kFontSteps[] = {
    {"", 0},           {"lbl_tmizulu1", 0}, {"lblFrame1", 0},    {"txtFlightnum", 0}, {"txtWPT1", 0},
    {"txtWPT1Z", 0},   {"txtWPT2", 0},      {"txtWPT2Z", 0},     {"txtWPT3", 0},      {"txtFL", 0},
    {"txtMach", 0},    {"txtFplan", 0},     {"txtTrack", 0},     {"txtSELCAL", 0},    {"txtOrigDest", 0},
    {"txtEQPT", 0},    {"txtNotes", 0},     {"lblWPT1", 0},      {"lblWPT1Z", 0},     {"lblWPT2", 0},
    {"lblWPT2Z", 0},   {"lblWPT3", 0},      {"lblFL", 0},        {"lblMach", 0},      {"listHistory", 0},
    {"List1", 12},     {"List1Alpha", 12},  {"lblListHeaders", 12}, {"listTransfers", 12},
    {"txt_scratchpad", 10}, {"ListbyTime", 0},
};

}  // namespace

void RegisterTerminalFont(const QString& programFolder) {
    const QString file = QDir(programFolder).filePath(QStringLiteral("resources/did.ttf"));
    if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    // Checked after the attempt to add the file, so the substitution is made only when neither
    // that file nor an installed face supplies the family.
    if (!QFontDatabase::families().contains(QLatin1String(kTerminalFamily)))
        QFont::insertSubstitution(QLatin1String(kTerminalFamily), QLatin1String(kFallbackFamily));
}

QFont TerminalFont(double pointSize) {
    QFont f{QString::fromLatin1(kTerminalFamily)};
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(pointSize);
    return f;
}

void ApplyTerminalFonts(QMainWindow& window) {
    for (const FontStep& step : kFontSteps) {
        // An empty control name means the window itself; a name not found under the window is
        // skipped.
        QWidget* w = *step.control ? window.findChild<QWidget*>(QLatin1String(step.control)) : &window;
        if (!w) continue;
        // Starts from the widget's own font, so weight and style from the design stay; only
        // family, hint, pitch and, when the step gives one, size change.
        QFont f = w->font();
        f.setFamily(QLatin1String(kTerminalFamily));
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        if (step.pointSize > 0) f.setPointSizeF(step.pointSize);
        w->setFont(f);
    }
}

}  // namespace skua::app
