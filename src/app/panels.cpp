// The panels that come up in front of the window: sign-on, handoff and beta report.
#include <QLabel>

#include "control_colours.h"
#include "control_widgets.h"
#include "window_design.h"

namespace skua::app {

namespace {

const QColor kPanelBack(0x2C, 0x34, 0x3C);
const QColor kPanelText(0xE0, 0xE8, 0xF0);

QWidget* Panel(const Control& c, QWidget* client, const QRect& place) {
    QWidget* panel = CreateControlWidget(c, client, place);
    panel->setFont(DesignFont(9, true));
    SetBackColour(panel, ControlKind::Frame, kPanelBack);
    SetForeColour(panel, ControlKind::Frame, kPanelText);
    return panel;
}

void Caption(const QString& text, QWidget* panel, const QRect& place) {
    SetForeColour(CreateCaption(text, panel, place), ControlKind::Label, kPanelText);
}

void BuildNetworkPanel(const ScreenModel& s, QWidget* client) {
    QWidget* p = Panel(s.frameNetwork, client, {744, 96, 240, 440});
    Caption("NAME", p, {8, 20, 224, 14});
    CreateControlWidget(s.txtNetworkName, p, {8, 34, 224, 22});
    Caption("FACILITY", p, {8, 60, 224, 14});
    CreateControlWidget(s.listNetworkFacility, p, {8, 74, 224, 52});
    Caption("ID/TRACK", p, {8, 130, 224, 14});
    CreateControlWidget(s.listNetworkTrack, p, {8, 144, 224, 56});
    Caption("PASSWORD", p, {8, 204, 108, 14});
    Caption("SERVER AUTH", p, {124, 204, 108, 14});
    CreateControlWidget(s.txtNetworkPassword, p, {8, 218, 108, 22});
    CreateControlWidget(s.txtNetworkAuth, p, {124, 218, 108, 22});
    Caption("SERVER", p, {8, 244, 224, 14});
    CreateControlWidget(s.txtNetworkServer, p, {8, 258, 224, 22});
    CreateControlWidget(s.cmdNetworkConnect, p, {8, 286, 110, 26});
    CreateControlWidget(s.shpNetworkStatus, p, {128, 291, 16, 16});
    QWidget* ping = CreateControlWidget(s.lblPing, p, {152, 288, 80, 22});
    static_cast<QLabel*>(ping)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetForeColour(ping, ControlKind::Label, kPanelText);
    QWidget* facility = CreateControlWidget(s.lblNetworkFACID, p, {8, 314, 224, 18});
    SetForeColour(facility, ControlKind::Label, kPanelText);
    QWidget* data = CreateControlWidget(s.txtNetworkData, p, {8, 336, 224, 96});
    QFont courier(QStringLiteral("Courier New"), 8);
    courier.setStyleHint(QFont::TypeWriter);
    data->setFont(courier);
}

void BuildHandoffPanel(const ScreenModel& s, QWidget* client) {
    QWidget* p = Panel(s.frameHandoff, client, {744, 96, 240, 250});
    QWidget* callsign = CreateControlWidget(s.lblHandoff, p, {8, 20, 224, 22});
    callsign->setFont(DesignFont(11, true));
    SetForeColour(callsign, ControlKind::Label, kPanelText);
    CreateControlWidget(s.listHandoff, p, {8, 46, 224, 160});
    CreateControlWidget(s.cmdHandoffOK, p, {8, 214, 108, 28});
    CreateControlWidget(s.cmdHandoffCancel, p, {124, 214, 108, 28});
}

void BuildBetaReportPanel(const ScreenModel& s, QWidget* client) {
    QWidget* p = Panel(s.frameBetaTesters, client, {0, 0, 480, 300});
    QWidget* note = CreateCaption("Use this form to enter your comments, suggestions and bug reports.", p,
                                  {8, 14, 464, 24});
    note->setFont(DesignFont(9));
    SetForeColour(note, ControlKind::Label, kPanelText);
    CreateControlWidget(s.txtBetaReport, p, {8, 44, 464, 210});
    CreateControlWidget(s.cmdBetaReportSend, p, {8, 262, 100, 28});
    CreateControlWidget(s.cmdBetaReportCancel, p, {116, 262, 100, 28});
}

}  // namespace

void BuildPanels(const ScreenModel& s, QWidget* client) {
    BuildNetworkPanel(s, client);
    BuildHandoffPanel(s, client);
    BuildBetaReportPanel(s, client);
}

}  // namespace skua::app
