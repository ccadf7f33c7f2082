// The right-hand column: the clock and the nine commands at the top, then the time list,
// the inbound list and the scratchpad.
#include "clickable_label.h"
#include "control_colours.h"
#include "control_widgets.h"
#include "frame_box.h"
#include "terminal_font.h"
#include "window_design.h"

namespace skua::app {

namespace {
constexpr int kColumnLeft = 744;
constexpr int kColumnWidth = 240;  // the width of the time list sets the column's
constexpr int kCommandsHeight = 86;
constexpr int kTimeListTop = 96;
constexpr int kTimeListHeight = 368;
constexpr int kInboundHeight = 106;
constexpr int kScratchpadHeight = 110;
constexpr int kGap = 10;
}  // namespace

// Places the column's controls on the client at the sizes set by the constants above. Each widget
// is created from its control in the screen model, then given its font, colours and spoken name.
void BuildRightColumn(const ScreenModel& s, QWidget* client) {
    auto* commands =
        static_cast<FrameBox*>(CreateControlWidget(s.FrameCmds, client, {kColumnLeft, 0, kColumnWidth, kCommandsHeight}));
    commands->setBorderless(true);
    commands->setAccessibleName(QStringLiteral("Commands"));

    // The clock is a child of the commands box, so its rectangle is relative to that box: 4 pixels
    // in on each side leaves 240 - 8 = 232 wide.
    auto* clock = static_cast<ClickableLabel*>(CreateControlWidget(s.lbl_tmizulu1, commands, {4, 4, kColumnWidth - 8, 22}));
    clock->setFont(DesignFont(12, true));
    clock->setAlignment(Qt::AlignCenter);
    clock->setSpokenCaption(QStringLiteral("Clock"));
    SetBackColour(clock, ControlKind::Label, Qt::black);
    SetForeColour(clock, ControlKind::Label, QColor(0x40, 0xFF, 0x40));

    // Listed row by row, three to a row, which is the order the loop below lays them out in.
    const Control* buttons[] = {&s.cmdList, &s.cmdViewAlpha, &s.cmdViewTransfers, &s.cmdMap,      &s.cmdDelete,
                                &s.cmdNew,  &s.Command4,     &s.cmdNetwork,       &s.cmdImportCSV};
    constexpr int kButtonWidth = 74, kButtonHeight = 17, kButtonGap = 4;
    // Each button's column and row come from its index. The fifth (i = 4) is column 1, row 1, at x
    // = 4 + 1 * 78 = 82 and y = 30 + 1 * 18 = 48.
    for (int i = 0; i < 9; ++i) {
        const int column = i % 3, row = i / 3;
        QWidget* b = CreateControlWidget(
            *buttons[i], commands,
            {kButtonGap + column * (kButtonWidth + kButtonGap), 30 + row * (kButtonHeight + 1), kButtonWidth, kButtonHeight});
        b->setFont(DesignFont(8.25, true));
    }

    QWidget* byTime = CreateControlWidget(s.ListbyTime, client, {kColumnLeft, kTimeListTop, kColumnWidth, kTimeListHeight});
    byTime->setAccessibleName(QStringLiteral("Time list"));
    byTime->setFont(DesignFont(9.75));
    SetForeColour(byTime, ControlKind::List, Qt::black);

    // Each box below starts one gap under the box above it. The inbound list starts at 96 + 368 +
    // 10 = 474, and the scratchpad at 474 + 106 + 10 = 590.
    const int inboundTop = kTimeListTop + kTimeListHeight + kGap;
    QWidget* inbound = CreateControlWidget(s.ListInBound, client, {kColumnLeft, inboundTop, kColumnWidth, kInboundHeight});
    inbound->setAccessibleName(QStringLiteral("Inbound list"));
    QFont courier(QStringLiteral("Courier New"));
    // The style hint lets Qt fall back on another fixed-pitch face when the named one is not
    // installed.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    inbound->setFont(courier);
    SetForeColour(inbound, ControlKind::List, Qt::white);

    QWidget* scratchpad = CreateControlWidget(
        s.txt_scratchpad, client, {kColumnLeft, inboundTop + kInboundHeight + kGap, kColumnWidth, kScratchpadHeight});
    scratchpad->setAccessibleName(QStringLiteral("Scratchpad"));
    SetBackColour(scratchpad, ControlKind::MultiLineTextBox, QColor(0x20, 0x24, 0x28));
    SetForeColour(scratchpad, ControlKind::MultiLineTextBox, QColor(0xE8, 0xE8, 0xC0));
}

}  // namespace skua::app
