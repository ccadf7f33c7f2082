// A controller new to the console finds help in the program: the Help menu's Quick Guide
// names every command button and shows its pictures, About gives the version, the licence
// and the data's credits, and each command button and the list headings say what they are.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include "../support/gui_wait.h"
#include "../support/window_harness.h"
#include "core/version.h"

namespace skua {
namespace {

using test::WindowHarness;

struct HelpMenuTest : ::testing::Test {
    WindowHarness h;

    // The command buttons on the right, as the controller sees them.
    QList<QPushButton*> CommandButtons() { return h.Find("FrameCmds")->findChildren<QPushButton*>(); }
};

TEST_F(HelpMenuTest, QuickGuideOpensAndNamesEveryCommandButtonWithItsPictures) {
    h.window.findChild<QAction*>("mnuHelpGuide")->trigger();
    auto* guide = h.window.findChild<QDialog*>("frmQuickGuide");
    ASSERT_NE(guide, nullptr);
    SKUA_WAIT_TRUE(guide->isVisible());
    auto* text = guide->findChild<QTextBrowser*>("txtQuickGuide");
    ASSERT_NE(text, nullptr);
    const QString shown = text->toPlainText();
    ASSERT_GE(CommandButtons().size(), 9);
    for (QPushButton* button : CommandButtons())
        EXPECT_TRUE(shown.contains(button->text())) << button->text().toStdString();

    int pictures = 0;
    QTextDocument* document = text->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            ++pictures;
            EXPECT_TRUE(document->resource(QTextDocument::ImageResource, QUrl(name)).isValid()) << name.toStdString();
        }
    }
    EXPECT_GE(pictures, 2) << "an illustrated guide";

    // Asked again, the one guide window comes to the front.
    guide->hide();
    h.window.findChild<QAction*>("mnuHelpGuide")->trigger();
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(h.window.findChildren<QDialog*>("frmQuickGuide").size(), 1);
}

TEST_F(HelpMenuTest, AboutGivesTheVersionLicenceAndDataCredits) {
    QString about;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        about = box->text();
        box->accept();
    });
    h.window.findChild<QAction*>("mnuHelpAbout")->trigger();
    for (const QString& word : {QString::fromStdString(VersionText()), QStringLiteral("MIT licence"),
                                QStringLiteral("Natural Earth"), QStringLiteral("CC BY-SA 4.0")})
        EXPECT_TRUE(about.contains(word)) << word.toStdString() << " in " << about.toStdString();
}

TEST_F(HelpMenuTest, CommandButtonsAndListHeadingsSayWhatTheyAre) {
    for (QPushButton* button : CommandButtons())
        EXPECT_TRUE(button->toolTip().startsWith(button->text() + " - ")) << button->objectName().toStdString();
    const QString headings = h.Find<QLabel>("lblListHeaders")->toolTip();
    for (const QString& word : {QStringLiteral("FLAGS"), QStringLiteral("\u00AB"), QStringLiteral("- - -"),
                                QStringLiteral("\"V\"")})
        EXPECT_TRUE(headings.contains(word)) << word.toStdString();
}

}  // namespace
}  // namespace skua
