/*
 * Builds the Help menu's two entries and what they open. Quick Guide finds its dialog by object
 * name among the window's children, so it is built only once: a text browser loaded from the
 * built-in Markdown resource, with wide pictures scaled down. On every request it is then shown
 * and brought forward. About shows a modal message box whose plain text comes from AboutText, with
 * the version filled in.
 */
#include "help_menu.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QImage>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/version.h"

namespace skua::app {

namespace {

// The guide as built in (docs/ of the source, under this resource path).
constexpr const char* kGuideSource = "qrc:/guide/quick-guide.md";

// The object name, not the caption, is what tells the entry apart (mnuHelpGuide, mnuHelpAbout).
QAction* Entry(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

// The guide's pictures are screenshots of the whole window: shown this wide, the text
// beside them needs no scrolling sideways.
constexpr int kPictureWidth = 760;

// Visits every fragment of every block. Each picture wider than kPictureWidth gets a width of 760
// and a height scaled in proportion, so a 1520 by 900 screenshot is shown 760 by 450. Pictures the
// document cannot load as an image, or no wider than 760, keep their own size.
void FitPictures(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QImage image = document.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
            if (image.isNull() || image.width() <= kPictureWidth) continue;
            picture.setWidth(kPictureWidth);
            picture.setHeight(static_cast<double>(image.height()) * kPictureWidth / image.width());
            // Selecting exactly the fragment's characters applies the new size to this picture
            // alone.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

// One guide window, made at the first request and shown again after.
void ShowQuickGuide(QMainWindow& window) {
    // The dialog remains the window's child after it is closed, so a later request finds it here
    // and reuses it.
    auto* guide = window.findChild<QDialog*>(QStringLiteral("frmQuickGuide"));
    if (!guide) {
        guide = new QDialog(&window, Qt::Window);
        guide->setObjectName(QStringLiteral("frmQuickGuide"));
        guide->setWindowTitle(QStringLiteral("SKUA Quick Guide"));
        auto* text = new QTextBrowser(guide);
        text->setObjectName(QStringLiteral("txtQuickGuide"));
        text->setOpenExternalLinks(true);
        text->setSource(QUrl(QLatin1String(kGuideSource)), QTextDocument::MarkdownResource);
        // Runs after setSource, because only then does the document hold the picture fragments to
        // resize.
        FitPictures(*text->document());
        auto* layout = new QVBoxLayout(guide);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        guide->resize(820, 680);
    }
    // Raising and activating bring forward a guide that is already open behind the window, not
    // only a closed one.
    guide->show();
    guide->raise();
    guide->activateWindow();
}

void ShowAbout(QMainWindow& window) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("About SKUA"), AboutText(), QMessageBox::Ok, &window);
    box.setObjectName(QStringLiteral("frmAbout"));
    // Plain text, so the credits are shown exactly as written rather than taken for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

QString AboutText() {
    return QStringLiteral(
               "SKUA %1 - Corvel Oceanic Air Traffic System\n"
               "An oceanic air-traffic control workstation for simulated flight, North Atlantic.\n\n"
               "Copyright (c) 2026 the SKUA developers. Free software under the MIT licence "
               "(the file LICENSE of the program's source and packages).\n\n"
               "Built-in data:\n"
               "- Coastlines: Natural Earth 1:50m land (public domain), from the world-atlas package "
               "(ISC licence, Copyright 2013-2019 Michael Bostock).\n"
               "- Oceanic control area boundaries: VAT-Spy Client Data Update Project contributors "
               "(VATSIM), CC BY-SA 4.0; the chart and area files made from them are CC BY-SA 4.0 too.\n"
               "- North Atlantic fixes: positions from the national aeronautical information "
               "publications of Canada, the United Kingdom, Ireland and France.\n\n"
               "For simulated air traffic control only, never for real-world navigation.")
        .arg(QString::fromStdString(VersionText()));
}

// The window is the context of both connections, so they end together with the window the lambdas
// refer to.
void FillHelpMenu(QMenu& help, QMainWindow& window) {
    QObject::connect(Entry(&help, "mnuHelpGuide", QStringLiteral("Quick Guide")), &QAction::triggered, &window,
                     [&window] { ShowQuickGuide(window); });
    QObject::connect(Entry(&help, "mnuHelpAbout", QStringLiteral("About")), &QAction::triggered, &window,
                     [&window] { ShowAbout(window); });
}

}  // namespace skua::app
