#include "feed/search_reply.h"

#include <vector>

#include "core/latin1.h"
#include "core/text.h"
#include "wire/flight_layouts.h"

namespace skua::server {
namespace {

// A field never holds the separator or a line break.
std::string CleanField(std::string_view value) {
    std::string out = ReplaceAll(value, kRecordSeparator, ": ");
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) ch = ' ';
    }
    return Trim(out);
}

std::string Join(const std::vector<std::string>& fields) {
    std::string body;
    for (const std::string& field : fields) {
        body += CleanField(field);
        body += kRecordSeparator;
    }
    return Utf8ToLatin1(body) + "\n";
}

}  // namespace

std::string AltitudeFeet(std::string_view filed) {
    const std::string text = ToUpper(Trim(filed));
    std::string_view level = text;
    const bool flightLevel = level.starts_with("FL");
    if (flightLevel) level.remove_prefix(2);
    constexpr std::size_t kLevelDigits = 3;
    if (IsAllDigits(level) && (flightLevel || level.size() <= kLevelDigits)) return std::string(level) + "00";
    return text;
}

std::string FoundReply(const PilotRecord& pilot, std::string_view locatedIn) {
    const std::string origDest = pilot.hasFlightPlan ? pilot.departure + "/" + pilot.arrival : std::string();
    return Join({pilot.callsign, pilot.flightRules, pilot.aircraftShort, pilot.aircraftFaa, pilot.cruiseTas,
                 AltitudeFeet(pilot.altitude), origDest, pilot.remarks, pilot.route, std::string(locatedIn)});
}

std::string NotFoundReply(std::string_view callsign) {
    return Join({"NOT FOUND", std::string(callsign)});
}

}  // namespace skua::server
