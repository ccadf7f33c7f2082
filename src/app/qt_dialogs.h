#pragma once
// Modal message boxes: the text, title, buttons and icon the workstation asks for.
#include "core/ports.h"

class QWidget;

namespace skua::app {

class QtDialogs : public Dialogs {
public:
    // The window the boxes are centred on and modal to; none before it exists.
    void SetParent(QWidget* parent) { m_parent = parent; }
    DialogAnswer Ask(const DialogRequest& request) override;

private:
    QWidget* m_parent = nullptr;
};

}  // namespace skua::app
