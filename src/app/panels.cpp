// The panels that come up in front of the window: sign-on, handoff and beta report.
#include "clickable_label.h"
#include "control_colours.h"
#include "control_widgets.h"
#include "window_design.h"

namespace skua::app {

namespace {

const QColor kPanelBack(0x2C, 0x34, 0x3C);
const QColor kPanelText(0xE0, 0xE8, 0xF0);

// Every panel is a frame control with a bold 9-point design font and the panel colours. Qt
// children take that font unless they set their own, as the handoff flight label and the server
// reply do.
QWidget* Panel(const Control& c, QWidget* client, const QRect& place) {
    QWidget* panel = CreateControlWidget(c, client, place);
    panel->setFont(DesignFont(9, true));
    SetBackColour(panel, ControlKind::Frame, kPanelBack);
    SetForeColour(panel, ControlKind::Frame, kPanelText);
    return panel;
}

QWidget* Caption(const QString& text, QWidget* panel, const QRect& place) {
    QWidget* caption = CreateCaption(text, panel, place);
    SetForeColour(caption, ControlKind::Label, kPanelText);
    return caption;
}

// A label that shows a value, read by a screen reader after what it is.
ClickableLabel* ValueLabel(const Control& c, QWidget* panel, const QRect& place, const QString& spokenCaption) {
    // The static_cast requires that `c` is a control whose widget CreateControlWidget makes as a
    // ClickableLabel.
    auto* label = static_cast<ClickableLabel*>(CreateControlWidget(c, panel, place));
    SetForeColour(label, ControlKind::Label, kPanelText);
    label->setSpokenCaption(spokenCaption);
    return label;
}

void BuildNetworkPanel(const ScreenModel& s, QWidget* client) {
    // The network and handoff panels share the same place, 240 wide at 744,96, and differ only in
    // height.
    QWidget* p = Panel(s.frameNetwork, client, {744, 96, 240, 440});
    // Each row holds the caption text, its place, the control and the control's place, all in
    // panel pixels. A caption sits 14 pixels tall right above its field: NAME spans y 20 to 34,
    // and its field starts at 34.
    const std::tuple<const char*, QRect, const Control*, QRect> fields[] = {
        {"NAME", {8, 20, 224, 14}, &s.txtNetworkName, {8, 34, 224, 22}},
        {"FACILITY", {8, 60, 224, 14}, &s.listNetworkFacility, {8, 74, 224, 52}},
        {"ID/TRACK", {8, 130, 224, 14}, &s.listNetworkTrack, {8, 144, 224, 56}},
        {"PASSWORD", {8, 204, 108, 14}, &s.txtNetworkPassword, {8, 218, 108, 22}},
        {"SERVER AUTH", {124, 204, 108, 14}, &s.txtNetworkAuth, {124, 218, 108, 22}},
        {"SERVER", {8, 244, 224, 14}, &s.txtNetworkServer, {8, 258, 224, 22}}};
    for (auto [caption, captionPlace, field, fieldPlace] : fields) {
        QWidget* w = CreateControlWidget(*field, p, fieldPlace);
        // Each field is made before its caption, then the two are handed together to
        // NameByCaption.
        NameByCaption(Caption(caption, p, captionPlace), w);
    }
    CreateControlWidget(s.cmdNetworkConnect, p, {8, 286, 110, 26});
    // Its colour tells the sign-on state; the screen gives the words for it too.
    CreateControlWidget(s.shpNetworkStatus, p, {128, 291, 16, 16})->setAccessibleName(QStringLiteral("Sign-on lamp"));
    // Right-aligned, the poll count ends at x 232 (152 + 80), the panel's inner right edge.
    ValueLabel(s.lblPing, p, {152, 288, 80, 22}, QStringLiteral("Polls"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ValueLabel(s.lblNetworkFACID, p, {8, 314, 224, 18}, QStringLiteral("Facility"));
    QWidget* data = CreateControlWidget(s.txtNetworkData, p, {8, 336, 224, 96});
    data->setAccessibleName(QStringLiteral("Server reply"));
    // The TypeWriter hint lets Qt's font matching fall back to some monospace face when Courier
    // New is not installed.
    QFont courier(QStringLiteral("Courier New"), 8);
    courier.setStyleHint(QFont::TypeWriter);
    data->setFont(courier);
}

void BuildHandoffPanel(const ScreenModel& s, QWidget* client) {
    QWidget* p = Panel(s.frameHandoff, client, {744, 96, 240, 250});
    ValueLabel(s.lblHandoff, p, {8, 20, 224, 22}, QStringLiteral("Flight"))->setFont(DesignFont(11, true));
    CreateControlWidget(s.listHandoff, p, {8, 46, 224, 160})->setAccessibleName(QStringLiteral("Controllers on line"));
    CreateControlWidget(s.cmdHandoffOK, p, {8, 214, 108, 28});
    CreateControlWidget(s.cmdHandoffCancel, p, {124, 214, 108, 28});
}

void BuildBetaReportPanel(const ScreenModel& s, QWidget* client) {
    // The beta report panel sits at the client's top left corner, unlike the two side panels.
    QWidget* p = Panel(s.frameBetaTesters, client, {0, 0, 480, 300});
    p->setAccessibleName(QStringLiteral("Beta report"));
    const QString note = QStringLiteral("Use this form to enter your comments, suggestions and bug reports.");
    Caption(note, p, {8, 14, 464, 24})->setFont(DesignFont(9));
    QWidget* report = CreateControlWidget(s.txtBetaReport, p, {8, 44, 464, 210});
    report->setAccessibleName(QStringLiteral("Comments"));
    // The note shown above the box is also its accessible description, so a reader hears it on
    // reaching the field.
    report->setAccessibleDescription(note);
    CreateControlWidget(s.cmdBetaReportSend, p, {8, 262, 100, 28});
    CreateControlWidget(s.cmdBetaReportCancel, p, {116, 262, 100, 28});
}

}  // namespace

// Qt stacks later siblings above earlier ones, so where the handoff panel overlaps the network
// panel, it is on top.
void BuildPanels(const ScreenModel& s, QWidget* client) {
    BuildNetworkPanel(s, client);
    BuildHandoffPanel(s, client);
    BuildBetaReportPanel(s, client);
}

}  // namespace skua::app
