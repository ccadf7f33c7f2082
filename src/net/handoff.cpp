/*
 * Sends and receives flight handoffs through the service host. cmdHandoffOK_Click builds the
 * message from the held record, stores it with its request URL in the window state's under-way
 * list, and starts the download. adlHandoff_Finished takes that entry back by the URL the answer
 * comes under, so the flight it marks is the one the message named, not whatever the form shows by
 * then. Handoffs from poll replies land in the first free slot as pending, and a click on the
 * banner accepts them.
 */
#include "handoff.h"

#include <algorithm>

#include "core/field_text.h"
#include "core/record_layout.h"
#include "core/reply_text.h"
#include "core/text.h"
#include "core/zulu.h"
#include "wire/handoff_message.h"
#include "wire/service_protocol.h"
#include "wire/split.h"
#include "ops/open_flight.h"
#include "service_request.h"

namespace skua {

namespace {

// The message the answered request carried, no longer awaited; "" for a request not sent.
std::string TakeSentMessage(std::vector<WindowState::HandoffUnderWay>& underWay, const std::string& request) {
    // Matching uses the full request URL, which is also the download key; the first matching entry
    // is taken.
    const auto sent = std::find_if(underWay.begin(), underWay.end(),
                                   [&](const WindowState::HandoffUnderWay& h) { return h.request == request; });
    // An answer to a request not in the list yields an empty message. That message reads as no
    // handoff, so the dialog shows with empty names.
    if (sent == underWay.end()) return {};
    // The message is moved out before the erase, because erasing invalidates the iterator.
    std::string message = std::move(sent->message);
    underWay.erase(sent);
    return message;
}

void Stop(StationContext& ctx, std::string text, std::string title) {
    ctx.ports.dialogs.Ask({std::move(text), std::move(title), DialogButtons::Ok, DialogIcon::Stop});
}

}  // namespace

void cmdHandoff_Click(StationContext& ctx) {
    ScreenModel& s = ctx.screen;
    if (!ctx.state.ServerConnected) {
        Stop(ctx, "Not connected to server", "Handoff");
        return;
    }
    s.frameHandoff.visible = true;
    s.BringToFront(s.frameHandoff);
    s.lblHandoff.text = s.txtFlightnum.text;
    std::vector<std::string> controllers;
    for (const std::string& id : ctx.state.OnlineList) {
        // Empty entries and this controller's own ID are left out of the choices.
        if (!id.empty() && id != ctx.state.FacilityID) controllers.push_back(id);
    }
    s.listHandoff.SetLines(std::move(controllers));
}

void cmdHandoffCancel_Click(StationContext& ctx) { ctx.screen.frameHandoff.visible = false; }

void cmdHandoffOK_Click(StationContext& ctx, ctl_AsyncDownload& adlHandoff) {
    ScreenModel& s = ctx.screen;
    WindowState& st = ctx.state;
    if (s.listHandoff.current < 0) {
        Stop(ctx, "No ATC selected", "Handoff");
        return;
    }
    const std::string receiver = s.listHandoff.CurrentText();
    // With no record held for handoff, nothing is sent and the panel stays open.
    if (st.HandoffRecord.empty()) return;

    st.HandoffMessage = BuildHandoffMessage(st.FacilityID, receiver, st.HandoffRecord);
    // The request is filled in afterwards because its URL is built from the message. The trimmed
    // message is both the query value and what the answer is matched back to.
    WindowState::HandoffUnderWay sent{"", Trim(st.HandoffMessage)};
    sent.request = ServiceRequestUrl(ctx.settings, scripts::kHandoff,
                                     {{query_keys::kHandoff, sent.message}, {query_keys::kToken, st.AccessToken}});
    adlHandoff.Download(sent.request);
    st.HandoffsUnderWay.push_back(std::move(sent));

    // The callsign for the history line is the record's first field.
    const std::string_view callsign = SplitAll(st.HandoffRecord, kFieldSeparator).front();
    ctx.history.AddAndSelect("HANDOFF/" + std::string(callsign) + "/" + receiver);
    ctx.history.AppendLog(st.HandoffMessage);
    ctx.showAfter = ShowAfter::MainList;
}

void adlHandoff_Finished(StationContext& ctx, const AsyncProperty& prop) {
    ScreenModel& s = ctx.screen;
    // The message the answered request carried names the flight and the receiver.
    const std::string message = TakeSentMessage(ctx.state.HandoffsUnderWay, prop.PropertyName);
    if (prop.StatusCode != DownloadStatus::Complete) {
        Stop(ctx, prop.Status, "Server Error?");
        return;
    }
    if (!IsReceived(ReplyText(prop.Value))) {
        Stop(ctx, "Handoff not received", "Handoff Error?");
        return;
    }
    const Result<HandoffMessage> handoff = ReadHandoffMessage(message);
    // An unreadable message leaves the receiver and callsign empty.
    const std::string receiver = handoff ? std::string(handoff->receiver) : std::string();
    const std::string callsign = handoff ? std::string(handoff->Callsign()) : std::string();

    s.frameHandoff.visible = false;
    // Only a flight still in the table is marked; the confirmation dialog shows either way.
    if (const std::optional<int> slot = ctx.flights.FindSlotByCallsign(callsign)) {
        FlightSlot& f = ctx.flights[*slot];
        f.HandoffState = HandoffState::HandedOff;
        f.HandoffFacility = receiver;
        f.HandoffTime = FormatHHNN(ZuluNow(ctx.ports.clock));
        // The banner is redrawn only when the form is showing this very slot.
        if (ctx.state.ViewSlot == *slot) ShowHandoffBanner(s.lblHandoffData, f);
    }
    ctx.ports.dialogs.Ask({callsign + " -to-> " + receiver +
                               "\r\nFlight data was submitted to server and saved in your TQL",
                           "Handoff", DialogButtons::Ok, DialogIcon::Information});
}

void ReceiveHandoff(StationContext& ctx, const std::string& line) {
    const std::optional<int> slot = ctx.flights.FirstFreeSlot();
    // No free slot, or binary bytes in the line: the line is dropped before any parsing.
    if (!slot || HasBinaryBytes(line)) return;
    const Result<HandoffMessage> message = ReadHandoffMessage(line, HandoffPieces::ExtraUnread);
    if (!message) return;
    std::optional<FlightSlot> flight = ReadRecord(kFlightRecord, message->record);
    // An empty callsign or one already in the table drops the line, so a repeated handoff cannot
    // create a second copy.
    if (!flight || Trim(flight->Flightnum).empty() || ctx.flights.FindSlotByCallsign(flight->Flightnum)) return;

    const std::string sender(message->sender);
    ctx.history.Add(flight->Flightnum + " received from " + sender);
    FlightSlot& f = ctx.flights[*slot];
    // The record's fields are copied into the free slot first. The handoff fields are then set on
    // top, with the sender stored through StorableText.
    CopyRecordFields(kFlightRecord, *flight, f);
    f.HandoffState = HandoffState::Pending;
    f.HandoffFacility = StorableText(sender);
    f.HandoffTime = FormatHHNN(ZuluNow(ctx.ports.clock));
}

void lblHandoffData_Click(StationContext& ctx) {
    const int slot = ctx.state.ViewSlot;
    // Only a pending flight within the scanned range and shown in the form is accepted; any other
    // click does nothing.
    if (slot < 0 || slot >= kScannedSlots || ctx.flights[slot].HandoffState != HandoffState::Pending) return;
    Control& banner = ctx.screen.lblHandoffData;
    banner.text = "";
    // The banner is reset to the button face with black text.
    banner.back = Colour::ButtonFace();
    banner.fore = Colour::FromRgb(0x000000);
    ctx.flights[slot].HandoffState = HandoffState::Accepted;
    ctx.showAfter = ShowAfter::Transfers;
}

}  // namespace skua
