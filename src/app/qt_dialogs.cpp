/*
 * Shows the workstation's questions as modal Qt message boxes and turns the button pressed back
 * into the workstation's answer. Three small tables do the translating: the request's button set
 * and icon become Qt's, and the button that Qt returns becomes a DialogAnswer. Ask builds the box
 * on whatever parent was set beforehand. It then blocks in exec until the user closes the box.
 */
#include "qt_dialogs.h"

#include <QMessageBox>

namespace skua::app {

namespace {

QMessageBox::StandardButtons Buttons(DialogButtons b) {
    switch (b) {
        case DialogButtons::Ok:
            return QMessageBox::Ok;
        case DialogButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case DialogButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case DialogButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the listed cases; such a request gets a lone Ok button.
    return QMessageBox::Ok;
}

QMessageBox::Icon Icon(DialogIcon i) {
    switch (i) {
        case DialogIcon::None:
            return QMessageBox::NoIcon;
        case DialogIcon::Stop:
            return QMessageBox::Critical;
        case DialogIcon::Question:
            return QMessageBox::Question;
        case DialogIcon::Exclamation:
            return QMessageBox::Warning;
        case DialogIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

DialogAnswer Answer(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return DialogAnswer::Ok;
        case QMessageBox::Yes:
            return DialogAnswer::Yes;
        case QMessageBox::No:
            return DialogAnswer::No;
        // Any other result, Cancel among them, reads as Cancel.
        default:
            return DialogAnswer::Cancel;
    }
}

}  // namespace

DialogAnswer QtDialogs::Ask(const DialogRequest& request) {
    QMessageBox box(Icon(request.icon), QString::fromStdString(request.title), QString::fromStdString(request.text),
                    Buttons(request.buttons), m_parent);
    // Plain text, so characters in the request that look like markup show as typed and are not
    // read as rich text.
    box.setTextFormat(Qt::PlainText);
    return Answer(box.exec());
}

}  // namespace skua::app
