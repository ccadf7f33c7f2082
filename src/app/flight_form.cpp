// The flight form: one flight's strip, for a new clearance or a position report. Its
// fields run left to right in the order a controller reads a report back (callsign,
// reporting point and time, level, Mach, next point and estimate, the point after), then
// the descriptive fields, the route and the notes; the tab order follows them.
#include <QLineEdit>

#include "clickable_label.h"
#include "control_colours.h"
#include "control_widgets.h"
#include "terminal_font.h"
#include "window_design.h"
#include "wire/flight_layouts.h"

namespace skua::app {

namespace {

constexpr QSize kFormSize{640, 312};
constexpr int kFieldHeight = 26;

// Columns of the route row: x and width.
struct Column {
    int x, width;
};
// The route points are wide enough for a half-degree coordinate ("5530/20").
constexpr Column kCallsign{12, 84}, kWpt1{106, 80}, kWpt1Z{196, 56}, kFl{262, 48}, kMach{320, 56}, kWpt2{386, 80},
    kWpt2Z{476, 56}, kWpt3{542, 86};
constexpr int kGroupRow = 30, kCaptionRow = 44, kStoredRow = 60, kRouteRow = 80;
constexpr int kDetailCaptionRow = 116, kDetailRow = 130;
constexpr int kFplanCaptionRow = 166, kFplanRow = 180, kNotesCaptionRow = 214, kNotesRow = 228;
constexpr int kButtonRow = 270, kButtonHeight = 30;

const QColor kFormBack(0x38, 0x3C, 0x40);
const QColor kCaption(0xB0, 0xB8, 0xC0);
const QColor kStoredValue(0xFF, 0xD8, 0x40);
const QColor kBoxBack(0x08, 0x08, 0x08);
const QColor kBoxText(0xF0, 0xF0, 0xF0);

QRect At(Column c, int y, int h) { return {c.x, y, c.width, h}; }

QWidget* Caption(const QString& text, QWidget* form, Column c, int y) {
    QWidget* label = CreateCaption(text, form, At(c, y, 14));
    SetForeColour(label, ControlKind::Label, kCaption);
    return label;
}

QWidget* Box(const Control& c, QWidget* form, const QRect& place) {
    QWidget* box = CreateControlWidget(c, form, place);
    box->setFont(DesignFont(11));
    SetBackColour(box, c.kind, kBoxBack);
    SetForeColour(box, c.kind, kBoxText);
    return box;
}

}  // namespace

void BuildFlightForm(const ScreenModel& s, QWidget* client) {
    QWidget* form = CreateControlWidget(s.Frame1, client, {0, 0, kFormSize.width(), kFormSize.height()});
    form->setAccessibleName(QStringLiteral("Flight form"));
    SetBackColour(form, ControlKind::Frame, kFormBack);
    SetForeColour(form, ControlKind::Frame, kCaption);

    QWidget* title = CreateControlWidget(s.lblFrame1, form, {12, 6, 260, 22});
    title->setFont(DesignFont(13, true));
    SetForeColour(title, ControlKind::Label, QColor(0x80, 0xE0, 0xFF));
    auto* handoff = static_cast<ClickableLabel*>(CreateControlWidget(s.lblHandoffData, form, {280, 6, 240, 22}));
    handoff->setFont(DesignFont(9, true));
    handoff->setAlignment(Qt::AlignCenter);
    SetForeColour(handoff, ControlKind::Label, Qt::black);
    handoff->setSpokenCaption(QStringLiteral("Handoff"));
    handoff->setAccessibleDescription(QStringLiteral("Accepts a handoff offered to you"));
    handoff->setKeyboardCommand();
    auto* sequence = static_cast<ClickableLabel*>(CreateControlWidget(s.lblSequence, form, {528, 6, 100, 22}));
    sequence->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetForeColour(sequence, ControlKind::Label, kCaption);
    sequence->setSpokenCaption(QStringLiteral("Sequence"));

    const Column reporting{kWpt1.x, kWpt1Z.x + kWpt1Z.width - kWpt1.x};
    const Column estimating{kWpt2.x, kWpt2Z.x + kWpt2Z.width - kWpt2.x};
    SetForeColour(CreateCaption("REPORTING", form, At(reporting, kGroupRow, 14), Qt::AlignHCenter), ControlKind::Label,
                  kCaption);
    SetForeColour(CreateCaption("ESTIMATING", form, At(estimating, kGroupRow, 14), Qt::AlignHCenter),
                  ControlKind::Label, kCaption);

    // The route row, column by column: its caption, the stored value of a flight opened for
    // a report (above the box it prefills) with what pressing it does when it is a command,
    // and its box.
    struct RouteColumn {
        const char* caption;
        const Control* stored;
        const char* command;
        const Control* box;
        Column column;
    };
    const RouteColumn route[] = {
        {"FLIGHT NUM", nullptr, nullptr, &s.txtFlightnum, kCallsign},
        {"WPT1", &s.lblWPT1, "Copies the stored point into the WPT1 box", &s.txtWPT1, kWpt1},
        {"WPT1 Z", &s.lblWPT1Z, "Moves the route one point along for a position report", &s.txtWPT1Z, kWpt1Z},
        {"FL", &s.lblFL, nullptr, &s.txtFL, kFl},
        {"Mach", &s.lblMach, nullptr, &s.txtMach, kMach},
        {"WPT2", &s.lblWPT2, nullptr, &s.txtWPT2, kWpt2},
        {"EST2 Z", &s.lblWPT2Z, nullptr, &s.txtWPT2Z, kWpt2Z},
        {"NEXT", &s.lblWPT3, nullptr, &s.txtWPT3, kWpt3}};
    for (const RouteColumn& r : route) {
        if (!r.stored) continue;
        auto* stored = static_cast<ClickableLabel*>(CreateControlWidget(*r.stored, form, At(r.column, kStoredRow, 18)));
        stored->setFont(TerminalFont(10));
        stored->setCursor(Qt::PointingHandCursor);
        SetForeColour(stored, ControlKind::Label, kStoredValue);
        stored->setSpokenCaption(QStringLiteral("Stored ") + r.caption);
        if (!r.command) continue;
        stored->setAccessibleDescription(r.command);
        stored->setKeyboardCommand();
    }
    // The boxes, created in tab order.
    for (const RouteColumn& r : route) {
        QWidget* box = Box(*r.box, form, At(r.column, kRouteRow, kFieldHeight));
        NameByCaption(Caption(r.caption, form, r.column, kCaptionRow), box);
        // No callsign longer than the host lets a handoff carry.
        if (r.box == &s.txtFlightnum)
            static_cast<QLineEdit*>(box)->setMaxLength(static_cast<int>(kMaxCallsignCharacters));
    }

    const std::tuple<const char*, const Control*, Column> details[] = {
        {"TRK", &s.txtTrack, {12, 72}},
        {"DEST", &s.txtOrigDest, {94, 100}},
        {"SELCAL", &s.txtSELCAL, {204, 80}},
        {"EQPT", &s.txtEQPT, {294, 64}}};
    for (auto [caption, box, column] : details) {
        QWidget* w = Box(*box, form, At(column, kDetailRow, kFieldHeight));
        NameByCaption(Caption(caption, form, column, kDetailCaptionRow), w);
    }
    const std::pair<const Control*, QRect> choices[] = {{&s.chkInbound, {376, kDetailRow + 2, 90, 22}},
                                                        {&s.opt1West, {476, kDetailRow + 2, 70, 22}},
                                                        {&s.opt1East, {552, kDetailRow + 2, 76, 22}}};
    for (auto [choice, place] : choices) {
        QWidget* w = CreateControlWidget(*choice, form, place);
        w->setFont(DesignFont(9, true));
        SetForeColour(w, choice->kind, kBoxText);
    }

    const Column wide{12, kFormSize.width() - 24};
    NameByCaption(Caption("OCEANIC FLIGHT PLAN ROUTE", form, wide, kFplanCaptionRow),
                  Box(s.txtFplan, form, At(wide, kFplanRow, kFieldHeight)));
    NameByCaption(Caption("NOTES", form, wide, kNotesCaptionRow), Box(s.txtNotes, form, At(wide, kNotesRow, kFieldHeight)));

    // The two "OK" commands share one place: the one in front stores a new flight or a report.
    const std::pair<const Control*, Column> buttons[] = {
        {&s.cmdNewFlightPlan, {12, 100}}, {&s.cmdPositionReport, {12, 100}}, {&s.cmdCancelNewFlightPlan, {120, 100}},
        {&s.cmdViewDelete, {228, 100}},   {&s.cmdHandoff, {420, 100}},       {&s.cmdCallsignQuery, {528, 100}}};
    for (auto [button, column] : buttons) {
        QWidget* w = CreateControlWidget(*button, form, At(column, kButtonRow, kButtonHeight));
        w->setFont(DesignFont(9.75, true));
    }
}

}  // namespace skua::app
