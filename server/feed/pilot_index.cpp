/*
 * Reads the network feed's JSON in one pass with JsonCursor, taking only the members wanted and
 * skipping the rest. ReadNetworkFeed walks the top object, ReadGeneral takes the version and
 * update time, and ReadPilot builds one PilotRecord per array element, with ReadFlightPlan filling
 * its filed fields. Records go into a PilotIndex keyed by upper-case callsign. The index also
 * keeps the box positions and a lookup from callsign to their place, rebuilt whole by each
 * SetBoxPositions.
 */
#include "feed/pilot_index.h"

#include <cmath>

#include "core/text.h"
#include "feed/feed_time.h"
#include "feed/json_cursor.h"

namespace skua::server {
namespace {

using Kind = JsonCursor::Kind;

// A text value: a string, or a number as written; anything else is "".
void ReadText(JsonCursor& json, std::string& out) {
    const Kind kind = json.Peek();
    if (kind == Kind::String) {
        json.ReadString(out);
    } else if (kind == Kind::Number) {
        // A number is kept as written, so a cruise_tas of 480 becomes "480".
        out = json.ReadScalar();
    } else {
        out.clear();
        // A null, literal, object or array leaves the field empty, and skipping it keeps the
        // member loop on the next key.
        json.Skip();
    }
}

// A number value, or nullopt (and the value skipped) for anything else.
std::optional<double> ReadNumber(JsonCursor& json) {
    double value = 0;
    // Skipping keeps the caller's member loop in step, so "altitude": null gives nullopt and the
    // next key is read normally.
    if (json.Peek() != Kind::Number) {
        json.Skip();
        return std::nullopt;
    }
    // A value that is not finite is treated as absent.
    if (!json.ReadNumber(value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

int WholeNumber(const std::optional<double>& value) {
    constexpr double kLimit = 1e9;
    // Magnitudes of a billion or more read as 0, so the cast to int cannot overflow. For example,
    // 35012.6 gives 35013.
    return value && std::abs(*value) < kLimit ? static_cast<int>(std::lround(*value)) : 0;
}

void ReadFlightPlan(JsonCursor& json, PilotRecord& record) {
    if (json.Peek() != Kind::Object) {
        json.Skip();
        return;
    }
    json.EnterObject();
    // Set for any object, even an empty one, which makes OrigDest "departure/arrival". A null
    // flight plan leaves it false.
    record.hasFlightPlan = true;
    std::string_view key;
    while (json.NextMember(key)) {
        std::string* text = key == "flight_rules"     ? &record.flightRules
                            : key == "aircraft_short" ? &record.aircraftShort
                            : key == "aircraft_faa"   ? &record.aircraftFaa
                            : key == "cruise_tas"     ? &record.cruiseTas
                            : key == "altitude"       ? &record.altitude
                            : key == "departure"      ? &record.departure
                            : key == "arrival"        ? &record.arrival
                            : key == "remarks"        ? &record.remarks
                            : key == "route"          ? &record.route
                                                      : nullptr;
        if (text)
            ReadText(json, *text);
        else
            json.Skip();
    }
}

// One element of the pilots' array; added to the index when it has a callsign and a
// position.
void ReadPilot(JsonCursor& json, PilotIndex& index) {
    if (json.Peek() != Kind::Object) {
        json.Skip();
        return;
    }
    json.EnterObject();
    PilotRecord record;
    std::optional<double> latitude, longitude;
    std::string lastUpdated;
    std::string_view key;
    while (json.NextMember(key)) {
        if (key == "callsign")
            ReadText(json, record.callsign);
        else if (key == "latitude")
            latitude = ReadNumber(json);
        else if (key == "longitude")
            longitude = ReadNumber(json);
        else if (key == "altitude")
            record.altitudeFt = WholeNumber(ReadNumber(json));
        else if (key == "groundspeed")
            record.groundspeedKt = WholeNumber(ReadNumber(json));
        else if (key == "heading")
            record.headingDeg = WholeNumber(ReadNumber(json));
        else if (key == "last_updated")
            ReadText(json, lastUpdated);
        else if (key == "flight_plan")
            ReadFlightPlan(json, record);
        else
            json.Skip();
    }
    // Both coordinates must be numbers within range, so a pilot at 91 N, or one with no longitude,
    // is left out.
    const bool placed = latitude && longitude && std::abs(*latitude) <= 90 && std::abs(*longitude) <= 180;
    // A broken pilot object is dropped whole. The failure stays on the cursor, so ReadNetworkFeed
    // then rejects the feed.
    if (json.Failed() || record.callsign.empty() || !placed) return;
    record.latitudeDeg = *latitude;
    record.longitudeDeg = *longitude;
    // A timestamp FeedTimeSeconds cannot read becomes 0, the record's "none given" value.
    record.lastUpdated = FeedTimeSeconds(lastUpdated).value_or(0);
    index.Add(std::move(record));
}

// The "general" object: whether it says version 3, and the feed's update time.
void ReadGeneral(JsonCursor& json, bool& versionThree, PilotIndex& index) {
    // The caller has already checked that the value is an object.
    json.EnterObject();
    std::string_view key;
    std::string updated;
    while (json.NextMember(key)) {
        if (key == "version")
            versionThree = ReadNumber(json) == 3.0;
        else if (key == "update_timestamp")
            ReadText(json, updated);
        else
            json.Skip();
    }
    // Set even when there is no update_timestamp, as 0.
    index.SetFeedTime(FeedTimeSeconds(updated).value_or(0));
}

}  // namespace

const PilotRecord* PilotIndex::Find(std::string_view callsign) const {
    // Keys are stored in upper case, so "baw123" finds "BAW123".
    const auto it = m_pilots.find(ToUpper(callsign));
    return it == m_pilots.end() ? nullptr : &it->second;
}

void PilotIndex::Add(PilotRecord pilot) {
    std::string key = ToUpper(pilot.callsign);
    // A later pilot whose callsign matches in any case replaces the earlier one.
    m_pilots.insert_or_assign(std::move(key), std::move(pilot));
}

void PilotIndex::SetBoxPositions(std::vector<NetworkPosition> positions) {
    m_boxPositions = std::move(positions);
    m_boxPlaces.clear();
    m_boxPlaces.reserve(m_boxPositions.size());
    // emplace keeps the first place when two positions share an upper-case callsign.
    for (std::size_t i = 0; i < m_boxPositions.size(); ++i) m_boxPlaces.emplace(ToUpper(m_boxPositions[i].callsign), i);
}

std::size_t PilotIndex::BoxPlaceOf(std::string_view upperCallsign) const {
    // The transparent hash and equal_to<> let a string_view search the map directly.
    const auto found = m_boxPlaces.find(upperCallsign);
    return found == m_boxPlaces.end() ? std::string_view::npos : found->second;
}

Status ReadNetworkFeed(std::string_view text, PilotIndex& index) {
    JsonCursor json(text);
    if (json.Peek() != Kind::Object) return Failure{"Network feed is not JSON"};
    json.EnterObject();
    bool versionThree = false;
    bool hasPilots = false;
    std::string_view key;
    while (json.NextMember(key)) {
        // A "general" that is not an object is skipped. That leaves versionThree false, so the
        // feed fails.
        if (key == "general" && json.Peek() == Kind::Object) {
            ReadGeneral(json, versionThree, index);
        } else if (key == "pilots" && json.Peek() == Kind::Array) {
            hasPilots = true;
            // Each element goes through ReadPilot. Pilots added before a later failure stay in the
            // index.
            json.EnterArray();
            while (json.NextElement()) ReadPilot(json, index);
        } else {
            json.Skip();
        }
    }
    // Broken JSON, or text after the top object, is reported before the version and pilot checks.
    if (json.Failed() || !json.AtEnd()) return Failure{"Network feed is not JSON"};
    if (!versionThree) return Failure{"Network feed is not version 3"};
    if (!hasPilots) return Failure{"Network feed has no pilots"};
    return {};
}

}  // namespace skua::server
