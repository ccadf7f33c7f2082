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
constexpr int kListAreaWidth = 719;
constexpr int kListAreaHeight = 540;
constexpr int kHeadersHeight = 22;
constexpr int kHistoryHeight = 160;
}  // namespace

void BuildViewArea(const ScreenModel& s, QWidget* client) {
    auto* frame = static_cast<FrameBox*>(CreateControlWidget(s.Frame2, client, {0, 0, kListAreaWidth, kListAreaHeight}));
    frame->setBorderless(true);
    SetBackColour(frame, ControlKind::Frame, QColor(0x80, 0x80, 0x80));

    QWidget* headers =
        CreateControlWidget(s.lblListHeaders, frame, {1, 0, kListAreaWidth - 14, kHeadersHeight});
    headers->setFont(DesignFont(12, true));
    SetForeColour(headers, ControlKind::Label, Qt::black);

    const QRect views{1, kHeadersHeight + 1, kListAreaWidth - 14, kListAreaHeight - kHeadersHeight};
    for (const ListControl* list : {&s.List1, &s.List1Alpha, &s.listTransfers}) {
        QWidget* view = CreateControlWidget(*list, frame, views);
        view->setFont(DesignFont(12, true));
        static_cast<QListView*>(view)->setFrameShape(QFrame::NoFrame);
        SetForeColour(view, ControlKind::List, Qt::black);
    }

    QWidget* nats = CreateControlWidget(s.txtNATS, client, {0, 0, 640, kListAreaHeight});
    QFont courier(QStringLiteral("Courier"), 10);
    courier.setStyleHint(QFont::TypeWriter);
    nats->setFont(courier);

    CreateControlWidget(s.picPlot, client, {0, 0, kListAreaWidth, kListAreaHeight});
}

void BuildHistory(const ScreenModel& s, QWidget* client) {
    QWidget* history =
        CreateControlWidget(s.listHistory, client, {0, kListAreaHeight + 2, kListAreaWidth, kHistoryHeight});
    history->setFont(DesignFont(9.75));
    SetBackColour(history, ControlKind::List, QColor(0x10, 0x10, 0x10));
    SetForeColour(history, ControlKind::List, QColor(0xB8, 0xF0, 0xB8));
}

}  // namespace skua::app
