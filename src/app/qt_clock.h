#pragma once
// The workstation's clock from the operating system through Qt: local time, and the zone's
// offset from UTC with its current daylight-saving rule.
#include "core/ports.h"

namespace skua::app {

class QtClock : public Clock {
public:
    DateTime LocalNow() override;
    int LocalOffsetSeconds() override;
    std::string FormatGeneralDate(const DateTime& local) override;
};

}  // namespace skua::app
