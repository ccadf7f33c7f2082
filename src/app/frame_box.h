#pragma once
// A frame of the window: a container with an optional caption, drawn with or without
// its border (the list area has none, so the lists fill it edge to edge).
#include <QGroupBox>

namespace skua::app {

class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}
    void setBorderless(bool on) { m_borderless = on; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_borderless = false;
};

}  // namespace skua::app
