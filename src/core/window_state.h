#pragma once
// Window-level state that several parts of the workstation share, beside the flight table.
#include <array>
#include <cstdint>
#include <string>

#include "date_time.h"

namespace skua {

struct WindowState {
    // Flight form: "new" after the new-flight command, "edit" after a flight is opened,
    // "" after a clearance or report is accepted. Cancelling does not change it.
    std::string EntryMode;
    int ViewSlot = 0;  // slot shown in the flight form

    // Plot and data tags.
    int32_t DragSlot = -1;     // selected tag, -1 none
    bool MouseIsDown = false;  // a mouse button held on the plot or a tag
    int DragStartX = 0, DragStartY = 0;

    // NAT track message.
    bool NATLoaded = false;
    DateTime NATRearmTime;  // local time the Download command was last re-armed
    std::array<std::string, 101> NATLines;

    // Handoffs.
    std::string HandoffRecord;   // the flight shown in the form, as a handoff record
    std::string HandoffMessage;  // the last handoff message sent

    // Server link.
    bool ServerConnected = false;
    DateTime ConnectTime;
    std::string FacilityID;
    std::array<std::string, 101> OnlineList;
    int32_t PingCount = 0;
    DateTime LastPollTime;
    bool PollClockSet = false;
};

}  // namespace skua
