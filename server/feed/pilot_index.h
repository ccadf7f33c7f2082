#pragma once
// The pilots connected to the network, by callsign, as read from the network's public
// data feed (JSON, version 3).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "wire/positions_protocol.h"
#include "wire/result.h"

namespace skua::server {

struct PilotRecord {
    std::string callsign;
    double latitudeDeg = 0;   // north positive
    double longitudeDeg = 0;  // east positive
    int altitudeFt = 0;
    int groundspeedKt = 0;
    int headingDeg = 0;
    int64_t lastUpdated = 0;  // UTC seconds since 1970 of the position; 0 when the feed gives none
    bool hasFlightPlan = false;
    std::string flightRules;
    std::string aircraftShort;
    std::string aircraftFaa;  // equipment in "/"-separated parts: "H/B744/L"
    std::string cruiseTas;
    std::string altitude;  // as filed: feet, a flight level, or "FL350"
    std::string departure;
    std::string arrival;
    std::string remarks;
    std::string route;
};

// Lets the places be found by a string_view without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

class PilotIndex {
public:
    // Callsigns are matched without regard to case.
    const PilotRecord* Find(std::string_view callsign) const;
    void Add(PilotRecord pilot);
    std::size_t Size() const { return m_pilots.size(); }
    const std::unordered_map<std::string, PilotRecord>& Pilots() const { return m_pilots; }

    // UTC seconds since 1970 of the feed's update; 0 before the first read.
    int64_t FeedTime() const { return m_feedTime; }
    void SetFeedTime(int64_t seconds) { m_feedTime = seconds; }

    // The pilots inside the North Atlantic box, by callsign, nobody's holder filled in.
    const std::vector<NetworkPosition>& BoxPositions() const { return m_boxPositions; }
    void SetBoxPositions(std::vector<NetworkPosition> positions);
    // The place in BoxPositions of the pilot with this callsign in upper case; npos when none.
    std::size_t BoxPlaceOf(std::string_view upperCallsign) const;

private:
    std::unordered_map<std::string, PilotRecord> m_pilots;
    int64_t m_feedTime = 0;
    std::vector<NetworkPosition> m_boxPositions;
    // Built once per read, so that a positions request only looks its holders up.
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> m_boxPlaces;
};

// Fills `index` with the pilots of a version-3 feed and its update time; else the reason it
// is not one. Pilots without a callsign or position are left out.
Status ReadNetworkFeed(std::string_view json, PilotIndex& index);

}  // namespace skua::server
