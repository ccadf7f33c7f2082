/*
 * Paints nothing of the group box itself while set borderless.
 */
#include "frame_box.h"

namespace skua::app {

void FrameBox::paintEvent(QPaintEvent* e) {
    if (!m_borderless) QGroupBox::paintEvent(e);
}

}  // namespace skua::app
