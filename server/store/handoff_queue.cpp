/*
 * Queues handoff messages per receiving facility. Each row moves through state 0 (waiting), 1
 * (offered under an offers row) and 2 (delivered). OfferHandoffs moves waiting rows into a new
 * offer, and ConfirmOffer or ReleaseOffer then marks them delivered or returns them to waiting.
 * The remaining functions clear stale offers, an instance's offers, expired waiting rows and old
 * delivered rows.
 */
#include "store/handoff_queue.h"

#include <algorithm>

#include "protocol/flight_upload.h"

namespace skua::server {

bool QueueHandoff(Transaction& tx, const QueuedHandoff& handoff, std::int64_t nowSeconds) {
    // The same message already waiting or offered for this receiver is not queued twice, and false
    // reports the duplicate. A delivered copy (state 2) does not block it.
    Statement existing = tx.Prepare("SELECT 1 FROM handoffs WHERE receiver = ?1 AND state < 2 AND message = ?2");
    existing.Bind(1, handoff.receiver).Bind(2, handoff.message);
    if (existing.Step()) return false;
    tx.Prepare(
          "INSERT INTO handoffs(sender, sender_account, receiver, callsign, message, queued_at)"
          " VALUES(?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, handoff.sender)
        .Bind(2, handoff.senderAccount)
        .Bind(3, handoff.receiver)
        .Bind(4, handoff.callsign)
        .Bind(5, handoff.message)
        .Bind(6, nowSeconds)
        .Run();
    return true;
}

int HandoffsWaitingFor(Transaction& tx, std::string_view receiver, std::int64_t since) {
    // Only handoffs queued at or after `since` count; delivered ones never do.
    Statement s = tx.Prepare("SELECT count(*) FROM handoffs WHERE receiver = ?1 AND state < 2 AND queued_at >= ?2");
    s.Bind(1, receiver).Bind(2, since);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

int HandoffsWaitingFrom(Transaction& tx, std::string_view account, std::int64_t since) {
    Statement s =
        tx.Prepare("SELECT count(*) FROM handoffs WHERE sender_account = ?1 AND state < 2 AND queued_at >= ?2");
    s.Bind(1, account).Bind(2, since);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

Offer OfferHandoffs(Transaction& tx, std::string_view receiver, std::string_view instance, std::int64_t nowSeconds,
                    std::int64_t staleBefore, const OfferRoom& room) {
    // Offers older than staleBefore that were neither confirmed nor released go back to waiting
    // first, so this call can choose them again. For example, with staleBefore 940, a row offered
    // at 930 returns to state 0.
    tx.Prepare("UPDATE handoffs SET state = 0, offer = NULL WHERE receiver = ?1 AND state = 1 AND offered_at < ?2")
        .Bind(1, receiver)
        .Bind(2, staleBefore)
        .Run();
    std::vector<std::int64_t> chosen;
    {
        // Oldest first by id. The SkipLockedRows suffix passes over rows another transaction holds
        // locked instead of waiting for them; it is empty where one writer runs at a time.
        Statement waiting = tx.Prepare("SELECT id, callsign FROM handoffs WHERE receiver = ?1 AND state = 0 ORDER BY id" +
                                       std::string(tx.SkipLockedRows()));
        waiting.Bind(1, receiver);
        // A negative count acts as 0. Rows whose callsign is in heldCallsigns are skipped but stay
        // waiting. For example, with count 2 and waiting ids 5 (held), 7, 9, the chosen ids are 7
        // and 9.
        while (chosen.size() < static_cast<std::size_t>(std::max(room.count, 0)) && waiting.Step())
            if (!HoldsCallsign(room.heldCallsigns, waiting.Text(1))) chosen.push_back(waiting.Int(0));
    }
    // Nothing chosen means no offers row is made, and the empty Offer has no messages.
    if (chosen.empty()) return {};
    Offer offer;
    {
        Statement made = tx.Prepare("INSERT INTO offers(instance, made_at) VALUES(?1, ?2) RETURNING id");
        made.Bind(1, instance).Bind(2, nowSeconds);
        made.Step();
        offer.id = made.Int(0);
    }
    for (const std::int64_t id : chosen) {
        Statement s =
            tx.Prepare("UPDATE handoffs SET state = 1, offer = ?2, offered_at = ?3 WHERE id = ?1 RETURNING message");
        s.Bind(1, id).Bind(2, offer.id).Bind(3, nowSeconds);
        // If the update returns no row, that message is left out of the offer.
        if (s.Step()) offer.messages.push_back(s.Text(0));
    }
    return offer;
}

void ConfirmOffer(Transaction& tx, std::int64_t offer, std::int64_t nowSeconds) {
    // The condition state = 1 marks only rows still offered under this offer; rows already swept
    // back to waiting stay undelivered.
    tx.Prepare("UPDATE handoffs SET state = 2, delivered_at = ?2 WHERE offer = ?1 AND state = 1")
        .Bind(1, offer)
        .Bind(2, nowSeconds)
        .Run();
    tx.Prepare("DELETE FROM offers WHERE id = ?1").Bind(1, offer).Run();
}

void PurgeDeliveredHandoffs(Transaction& tx, std::int64_t deliveredBefore) {
    tx.Prepare("DELETE FROM handoffs WHERE state = 2 AND delivered_at < ?1").Bind(1, deliveredBefore).Run();
}

void ReleaseOffer(Transaction& tx, std::int64_t offer) {
    // The rows return to waiting with no offer, so the next OfferHandoffs for the receiver can
    // pick them again.
    tx.Prepare("UPDATE handoffs SET state = 0, offer = NULL WHERE offer = ?1 AND state = 1").Bind(1, offer).Run();
    tx.Prepare("DELETE FROM offers WHERE id = ?1").Bind(1, offer).Run();
}

void ReleaseOffersOf(Transaction& tx, std::string_view instance) {
    // Returns every row offered under any offer the named instance made, then deletes those
    // offers.
    tx.Prepare(
          "UPDATE handoffs SET state = 0, offer = NULL WHERE state = 1 AND offer IN"
          " (SELECT id FROM offers WHERE instance = ?1)")
        .Bind(1, instance)
        .Run();
    tx.Prepare("DELETE FROM offers WHERE instance = ?1").Bind(1, instance).Run();
}

std::vector<ExpiredHandoff> DropExpiredHandoffs(Transaction& tx, std::int64_t queuedBefore) {
    std::vector<ExpiredHandoff> dropped;
    Statement s = tx.Prepare(
        "DELETE FROM handoffs WHERE state = 0 AND queued_at < ?1 RETURNING sender, receiver, callsign");
    s.Bind(1, queuedBefore);
    while (s.Step()) dropped.push_back(ExpiredHandoff{s.Text(0), s.Text(1), s.Text(2)});
    return dropped;
}

void ForgetStaleOffers(Transaction& tx, std::int64_t staleBefore) {
    // Deletes only offers rows; handoffs that pointed at them stay in state 1 until
    // OfferHandoffs's stale sweep for their receiver resets them.
    tx.Prepare("DELETE FROM offers WHERE made_at < ?1").Bind(1, staleBefore).Run();
}

}  // namespace skua::server
