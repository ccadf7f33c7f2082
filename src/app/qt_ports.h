#pragma once
// The Qt side of every port, together, as the program builds its workstation from them.
#include "qt_clock.h"
#include "qt_dialogs.h"
#include "qt_download_transport.h"
#include "qt_random.h"
#include "qt_text_measure.h"

namespace skua::app {

struct QtPorts {
    QtClock clock;
    QtDialogs dialogs;
    QtRandom random;
    QtTextMeasure measure;
    QtDownloadTransport downloads;
    Ports ports() { return {clock, dialogs, random, measure, downloads}; }
};

}  // namespace skua::app
