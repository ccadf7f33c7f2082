// The view area: the list frame with its three list views and their column headers, the
// NAT text and the plot over the same place, and the message history below.
#include <QFrame>
#include <QListView>

#include "control_colours.h"
#include "control_widgets.h"
#include "frame_box.h"
#include "window_design.h"

namespace skua::app {

namespace {
// The frame's design size; the NAT text (640 wide) and the plot take the same origin on the
// client, and the history starts 2 units below it.
constexpr int kListAreaWidth = 719;
constexpr int kListAreaHeight = 540;
constexpr int kHeadersHeight = 22;
constexpr int kHistoryHeight = 160;
}  // namespace

void BuildViewArea(const ScreenModel& s, QWidget* client) {
    auto* frame = static_cast<FrameBox*>(CreateControlWidget(s.Frame2, client, {0, 0, kListAreaWidth, kListAreaHeight}));
    frame->setBorderless(true);
    frame->setAccessibleName(QStringLiteral("Flight lists"));
    SetBackColour(frame, ControlKind::Frame, QColor(0x80, 0x80, 0x80));

    QWidget* headers =
        CreateControlWidget(s.lblListHeaders, frame, {1, 0, kListAreaWidth - 14, kHeadersHeight});
    headers->setFont(DesignFont(12, true));
    SetForeColour(headers, ControlKind::Label, Qt::black);

    // All three views share one rectangle below the headers, x 1, y 23, 705 wide and 518 high, so
    // they overlap exactly.
    const QRect views{1, kHeadersHeight + 1, kListAreaWidth - 14, kListAreaHeight - kHeadersHeight};
    const std::pair<const ListControl*, const char*> lists[] = {
        {&s.List1, "Main list"}, {&s.List1Alpha, "Alphabetical list"}, {&s.listTransfers, "Transfers list"}};
    for (auto [list, name] : lists) {
        QWidget* view = CreateControlWidget(*list, frame, views);
        view->setAccessibleName(name);
        view->setFont(DesignFont(12, true));
        // The cast assumes CreateControlWidget makes a QListView for a list control; with no frame
        // the view's contents start at its edge.
        static_cast<QListView*>(view)->setFrameShape(QFrame::NoFrame);
        SetForeColour(view, ControlKind::List, Qt::black);
    }

    // The NAT text and the plot are made on the client, not in the frame; as later siblings lie in
    // front, the plot is above the NAT text, which is above the frame.
    QWidget* nats = CreateControlWidget(s.txtNATS, client, {0, 0, 640, kListAreaHeight});
    nats->setAccessibleName(QStringLiteral("NAT track message"));
    // The typewriter hint lets a fixed-pitch face stand in when Courier itself is not installed.
    QFont courier(QStringLiteral("Courier"), 10);
    courier.setStyleHint(QFont::TypeWriter);
    nats->setFont(courier);

    QWidget* plot = CreateControlWidget(s.picPlot, client, {0, 0, kListAreaWidth, kListAreaHeight});
    plot->setAccessibleName(QStringLiteral("Plot"));
}

void BuildHistory(const ScreenModel& s, QWidget* client) {
    QWidget* history =
        CreateControlWidget(s.listHistory, client, {0, kListAreaHeight + 2, kListAreaWidth, kHistoryHeight});
    history->setAccessibleName(QStringLiteral("Message history"));
    history->setFont(DesignFont(9.75));
    SetBackColour(history, ControlKind::List, QColor(0x10, 0x10, 0x10));
    SetForeColour(history, ControlKind::List, QColor(0xB8, 0xF0, 0xB8));
}

}  // namespace skua::app
