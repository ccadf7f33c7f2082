#pragma once
// The pilots connected to the network, by callsign, as read from the network's public
// data feed (JSON, version 3).
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "wire/result.h"

namespace skua::server {

struct PilotRecord {
    std::string callsign;
    double latitudeDeg = 0;   // north positive
    double longitudeDeg = 0;  // east positive
    int groundspeedKt = 0;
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

class PilotIndex {
public:
    // Callsigns are matched without regard to case.
    const PilotRecord* Find(std::string_view callsign) const;
    void Add(PilotRecord pilot);
    std::size_t Size() const { return m_pilots.size(); }

private:
    std::unordered_map<std::string, PilotRecord> m_pilots;
};

// Fills `index` with the pilots of a version-3 feed; else the reason it is not one.
// Pilots without a callsign or position are left out.
Status ReadNetworkFeed(std::string_view json, PilotIndex& index);

}  // namespace skua::server
