#include "store/handoff_queue.h"

namespace skua::server {

bool QueueHandoff(Transaction& tx, const QueuedHandoff& handoff, std::int64_t nowSeconds) {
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

int HandoffsWaitingFor(Transaction& tx, std::string_view receiver) {
    Statement s = tx.Prepare("SELECT count(*) FROM handoffs WHERE receiver = ?1 AND state < 2");
    s.Bind(1, receiver);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

int HandoffsWaitingFrom(Transaction& tx, std::string_view account) {
    Statement s = tx.Prepare("SELECT count(*) FROM handoffs WHERE sender_account = ?1 AND state < 2");
    s.Bind(1, account);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

std::vector<std::string> OfferHandoffs(Transaction& tx, std::string_view receiver, std::int64_t offer, int limit) {
    std::vector<std::string> messages;
    std::vector<std::int64_t> ids;
    {
        Statement s =
            tx.Prepare("SELECT id, message FROM handoffs WHERE receiver = ?1 AND state = 0 ORDER BY id LIMIT ?2");
        s.Bind(1, receiver).Bind(2, static_cast<std::int64_t>(limit));
        while (s.Step()) {
            ids.push_back(s.Int(0));
            messages.push_back(s.Text(1));
        }
    }
    for (std::int64_t id : ids)
        tx.Prepare("UPDATE handoffs SET state = 1, offer = ?2 WHERE id = ?1").Bind(1, id).Bind(2, offer).Run();
    return messages;
}

void ConfirmOffer(Transaction& tx, std::int64_t offer, std::int64_t nowSeconds) {
    tx.Prepare("UPDATE handoffs SET state = 2, delivered_at = ?2 WHERE offer = ?1 AND state = 1")
        .Bind(1, offer)
        .Bind(2, nowSeconds)
        .Run();
}

void ReleaseOffer(Transaction& tx, std::int64_t offer) {
    tx.Prepare("UPDATE handoffs SET state = 0, offer = NULL WHERE offer = ?1 AND state = 1").Bind(1, offer).Run();
}

void ReleaseAllOffers(Transaction& tx) {
    tx.Prepare("UPDATE handoffs SET state = 0, offer = NULL WHERE state = 1").Run();
}

}  // namespace skua::server
