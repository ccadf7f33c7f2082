#include "feed/pilot_index.h"

#include <nlohmann/json.hpp>

#include "core/text.h"

namespace skua::server {
namespace {

using nlohmann::json;

std::string TextOf(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return "";
}

double NumberOf(const json& object, const char* key, bool& ok) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        ok = false;
        return 0;
    }
    return it->get<double>();
}

}  // namespace

const PilotRecord* PilotIndex::Find(std::string_view callsign) const {
    const auto it = m_pilots.find(ToUpper(callsign));
    return it == m_pilots.end() ? nullptr : &it->second;
}

void PilotIndex::Add(PilotRecord pilot) {
    std::string key = ToUpper(pilot.callsign);
    m_pilots.insert_or_assign(std::move(key), std::move(pilot));
}

Status ReadNetworkFeed(std::string_view text, PilotIndex& index) {
    const json feed = json::parse(text, nullptr, false);
    if (feed.is_discarded() || !feed.is_object()) return Failure{"Network feed is not JSON"};
    const auto general = feed.find("general");
    if (general == feed.end() || !general->is_object() || general->value("version", 0) != 3)
        return Failure{"Network feed is not version 3"};
    const auto pilots = feed.find("pilots");
    if (pilots == feed.end() || !pilots->is_array()) return Failure{"Network feed has no pilots"};
    for (const json& pilot : *pilots) {
        if (!pilot.is_object()) continue;
        PilotRecord record;
        record.callsign = TextOf(pilot, "callsign");
        bool ok = true;
        record.latitudeDeg = NumberOf(pilot, "latitude", ok);
        record.longitudeDeg = NumberOf(pilot, "longitude", ok);
        if (record.callsign.empty() || !ok) continue;
        record.groundspeedKt = static_cast<int>(NumberOf(pilot, "groundspeed", ok));
        const auto plan = pilot.find("flight_plan");
        if (plan != pilot.end() && plan->is_object()) {
            record.hasFlightPlan = true;
            record.flightRules = TextOf(*plan, "flight_rules");
            record.aircraftShort = TextOf(*plan, "aircraft_short");
            record.aircraftFaa = TextOf(*plan, "aircraft_faa");
            record.cruiseTas = TextOf(*plan, "cruise_tas");
            record.altitude = TextOf(*plan, "altitude");
            record.departure = TextOf(*plan, "departure");
            record.arrival = TextOf(*plan, "arrival");
            record.remarks = TextOf(*plan, "remarks");
            record.route = TextOf(*plan, "route");
        }
        index.Add(std::move(record));
    }
    return {};
}

}  // namespace skua::server
