#pragma once
// Window-level state that several parts of the workstation share, beside the flight table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "date_time.h"

namespace skua {

// Entries of the NAT track store and of the list of controllers on line: the host names at
// most this many controllers, and the plot draws at most this many tracks.
inline constexpr size_t kStateListCapacity = 100;

// What the flight form's Enter and OK do: store a new clearance after the new-flight
// command, a position report after a flight is opened, nothing once either is accepted.
enum class EntryMode { None, New, Edit };

struct WindowState {
    // Cancelling the form does not change it.
    skua::EntryMode EntryMode = skua::EntryMode::None;
    int ViewSlot = 0;  // slot shown in the flight form

    // Plot and data tags.
    std::optional<int> DragSlot;  // the selected tag's slot
    bool MouseIsDown = false;  // a mouse button held on the plot or a tag
    int DragStartX = 0, DragStartY = 0;

    // NAT track message.
    bool NATLoaded = false;
    DateTime NATRearmTime;  // local time the Download command was last re-armed
    std::array<std::string, kStateListCapacity> NATLines;

    // Handoffs.
    std::string HandoffRecord;   // the flight shown in the form, as a handoff record
    std::string HandoffMessage;  // the last handoff message sent
    // Each handoff request still awaiting the host's answer, beside the message it carries.
    struct HandoffUnderWay {
        std::string request;  // the request's URL, which its answer names
        std::string message;
    };
    std::vector<HandoffUnderWay> HandoffsUnderWay;

    // Server link.
    bool ServerConnected = false;
    // The access token of the sign-on, which every request to the service carries. Kept
    // here only: the screen shows a mask, no file holds it.
    std::string AccessToken;
    DateTime ConnectTime;
    std::string FacilityID;
    std::array<std::string, kStateListCapacity> OnlineList;
    int32_t PingCount = 0;
    DateTime LastPollTime;
    bool PollClockSet = false;
    // Callsign search: the one under way was started from an orange cross on the plot, so
    // where the pilot is goes to the history instead of a message box.
    bool SearchFromPlot = false;
};

}  // namespace skua
