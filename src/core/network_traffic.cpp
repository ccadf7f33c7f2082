/*
 * Keeps the network's pilots by callsign from the positions replies. Apply checks the reply's feed
 * time, merges each named pilot through Update and stamps it with the number of this reply. It
 * then drops every pilot without that stamp. Matching looks a flight up by its cleaned callsign.
 */
#include "network_traffic.h"

#include "text.h"

namespace skua {

namespace {

NetworkFix FixOf(const NetworkPosition& p) {
    return {{p.latDeg, p.lonDeg}, p.altitudeFt, p.groundSpeedKt, p.headingDeg, p.positionTime};
}

void Update(NetworkPilot& pilot, const NetworkPosition& p, bool known) {
    const NetworkFix fix = FixOf(p);
    // A pilot new to the map has no earlier position, so no pair is kept yet.
    if (!known) {
        pilot.latest = fix;
        pilot.hasPrevious = false;
    } else if (fix.time != pilot.latest.time) {
        // Two positions of the same time are one position: the pair that the crossing
        // check and the ground speed use must span some time.
        pilot.previous = pilot.latest;
        pilot.hasPrevious = true;
        pilot.latest = fix;
    }
    // The holder, entry point and crossing are taken from every reply, even when the position time
    // repeats.
    pilot.holder = p.holder;
    pilot.entryPoint = p.entryPoint;
    pilot.hasCrossing = p.hasCrossing;
    pilot.crossing = {p.crossingLatDeg, p.crossingLonDeg};
}

}  // namespace

ReplyUse NetworkTraffic::Apply(const PositionsReply& reply, int64_t utcNow) {
    // With utcNow 1000, a feed time of 939 is refused and 940 kept. A feed time equal to the
    // newest one applied is applied again.
    if (reply.feedTime < utcNow - kFreshFeedSeconds) return ReplyUse::BehindClock;
    if (reply.feedTime < m_newestFeedTime) return ReplyUse::OlderThanHeld;
    m_newestFeedTime = reply.feedTime;
    ++m_replies;
    for (const NetworkPosition& p : reply.pilots) {
        auto [it, inserted] = m_pilots.try_emplace(p.callsign);
        NetworkPilot& pilot = it->second;
        if (inserted) pilot.callsign = p.callsign;
        Update(pilot, p, !inserted);
        pilot.lastReply = m_replies;
    }
    // The stamp is the count of replies applied, so it differs from every earlier stamp, and only
    // pilots named in this reply keep it.
    std::erase_if(m_pilots, [this](const auto& entry) { return entry.second.lastReply != m_replies; });
    return ReplyUse::Applied;
}

const NetworkPilot* NetworkTraffic::Matching(const FlightSlot& flight) const {
    if (m_pilots.empty() || flight.Flightnum.empty()) return nullptr;
    const auto it = m_pilots.find(ToUpper(Trim(flight.Flightnum)));
    return it == m_pilots.end() ? nullptr : &it->second;
}

void NetworkTraffic::Clear() {
    m_pilots.clear();
    m_newestFeedTime = 0;
}

}  // namespace skua
