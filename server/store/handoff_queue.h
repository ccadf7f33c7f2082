#pragma once
// Handoffs waiting for their receiver. A handoff is queued when the host acknowledges it,
// offered in one poll reply at a time, and delivered once the receiving workstation has
// read that reply; an offer whose reply was not read goes back to the queue.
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

// Queues the handoff unless the same message already waits for the same receiver (a
// sender repeating a handoff whose acknowledgement it missed); true when queued.
bool QueueHandoff(Transaction& tx, const QueuedHandoff& handoff, std::int64_t nowSeconds);
// Handoffs not yet delivered to `receiver`, and those sent by `account`.
int HandoffsWaitingFor(Transaction& tx, std::string_view receiver);
int HandoffsWaitingFrom(Transaction& tx, std::string_view account);
// Marks up to `limit` waiting handoffs of `receiver` as offered under `offer` and gives
// their messages in the order they were queued.
std::vector<std::string> OfferHandoffs(Transaction& tx, std::string_view receiver, std::int64_t offer, int limit);
void ConfirmOffer(Transaction& tx, std::int64_t offer, std::int64_t nowSeconds);
void ReleaseOffer(Transaction& tx, std::int64_t offer);
// After a restart no offer can still be confirmed: every offered handoff waits again.
void ReleaseAllOffers(Transaction& tx);

}  // namespace skua::server
