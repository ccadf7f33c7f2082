#pragma once
// Handoffs waiting for their receiver. A handoff is queued when the host acknowledges it,
// offered in one poll reply at a time, and delivered once the receiving workstation has
// read that reply; an offer whose reply was not read goes back to the queue. Offers are
// numbered by the database and owned by the host instance that made them, so that several
// instances serve one queue.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace skua::server {

struct QueuedHandoff {
    std::string_view sender;
    std::string_view senderAccount;  // the controller signed on at `sender`
    std::string_view receiver;
    std::string_view callsign;
    std::string_view message;  // the whole "HANDOFF||..." message, delivered unchanged
};

struct Offer {
    std::int64_t id = 0;                // 0 when nothing was offered
    std::vector<std::string> messages;  // in the order they were queued
};

// Queues the handoff unless the same message already waits for the same receiver (a
// sender repeating a handoff whose acknowledgement it missed); true when queued.
bool QueueHandoff(Transaction& tx, const QueuedHandoff& handoff, std::int64_t nowSeconds);
// Handoffs queued at or after `since` and not yet delivered to `receiver`, and those sent by
// `account`.
int HandoffsWaitingFor(Transaction& tx, std::string_view receiver, std::int64_t since);
int HandoffsWaitingFrom(Transaction& tx, std::string_view account, std::int64_t since);
// What one poll reply may carry to its workstation: at most `count` handoffs (its free
// slots), none for a flight it already holds (a workstation drops a flight it holds).
struct OfferRoom {
    int count = 0;
    std::string_view heldCallsigns;  // as CheckFlightUpload gives them
};
// First releases the offers to `receiver` made before `staleBefore`: the instance that made
// them stopped answering, since an exchange ends well within that time. Then offers, in the
// order they were queued, the waiting handoffs of `receiver` that fit `room` under a new
// offer of `instance`, passing over those another instance is offering at this moment. The
// others keep waiting for a later poll.
Offer OfferHandoffs(Transaction& tx, std::string_view receiver, std::string_view instance, std::int64_t nowSeconds,
                    std::int64_t staleBefore, const OfferRoom& room);
void ConfirmOffer(Transaction& tx, std::int64_t offer, std::int64_t nowSeconds);
void ReleaseOffer(Transaction& tx, std::int64_t offer);
// An instance starting again can settle none of the offers it made before: they wait
// again. Other instances' offers are theirs to settle.
void ReleaseOffersOf(Transaction& tx, std::string_view instance);
// Forgets the handoffs delivered before `deliveredBefore`: their receivers have them, and
// nothing reads a delivered handoff again, so the queue does not grow without end.
void PurgeDeliveredHandoffs(Transaction& tx, std::int64_t deliveredBefore);
// Forgets the offers made before `staleBefore` by an instance that never came back (their
// handoffs wait again from the receiver's next poll).
struct ExpiredHandoff {
    std::string sender;
    std::string receiver;
    std::string callsign;
};
// Drops the handoffs queued before `queuedBefore` and still waiting (their receiver never
// polled for them again); what was dropped.
std::vector<ExpiredHandoff> DropExpiredHandoffs(Transaction& tx, std::int64_t queuedBefore);
void ForgetStaleOffers(Transaction& tx, std::int64_t staleBefore);

}  // namespace skua::server
