#pragma once
// A label the controller can click or double-click: several labels of the flight form and
// the handoff banner are commands.
#include <QLabel>

namespace skua::app {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

}  // namespace skua::app
