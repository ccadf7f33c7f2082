/*
 * Formats callsign search replies. Fields are placed by SearchField index, each is cleaned of
 * separators and control bytes and followed by the record separator, and the whole is converted
 * from UTF-8 to Latin-1 with a final line feed.
 */
#include "feed/search_reply.h"

#include <array>
#include <span>

#include "core/latin1.h"
#include "core/text.h"
#include "wire/flight_layouts.h"
#include "wire/service_protocol.h"

namespace skua::server {
namespace {

// A field never holds the separator or a line break.
std::string CleanField(std::string_view value) {
    // A separator inside a value would split it into two fields, so it becomes ": ".
    std::string out = ReplaceAll(value, kRecordSeparator, ": ");
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        // Tabs, line breaks and DEL become blanks. Bytes 0x80 and up are kept for the Latin-1
        // conversion.
        if (c < 0x20 || c == 0x7F) ch = ' ';
    }
    return Trim(out);
}

std::string Join(std::span<const std::string> fields) {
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
    // For example, "fl350" and "350" both give "35000". "3500" has four digits and no FL, so it is
    // returned as written, as is "F350".
    if (IsAllDigits(level) && (flightLevel || level.size() <= kLevelDigits)) return std::string(level) + "00";
    return text;
}

// Fields not set stay empty. OrigDest is empty without a flight plan, rather than a lone "/".
std::string FoundReply(const PilotRecord& pilot, std::string_view locatedIn) {
    std::array<std::string, kSearchFields> fields;
    const auto set = [&fields](SearchField field, std::string value) {
        fields[static_cast<std::size_t>(field)] = std::move(value);
    };
    set(SearchField::Callsign, pilot.callsign);
    set(SearchField::FlightRules, pilot.flightRules);
    set(SearchField::AircraftType, pilot.aircraftShort);
    set(SearchField::Equipment, pilot.aircraftFaa);
    set(SearchField::CruiseSpeed, pilot.cruiseTas);
    set(SearchField::AltitudeFt, AltitudeFeet(pilot.altitude));
    set(SearchField::OrigDest, pilot.hasFlightPlan ? pilot.departure + "/" + pilot.arrival : std::string());
    set(SearchField::Remarks, pilot.remarks);
    set(SearchField::Route, pilot.route);
    set(SearchField::LocatedIn, std::string(locatedIn));
    return Join(fields);
}

std::string NotFoundReply(std::string_view callsign) {
    // A not-found reply has just two fields: the marker and the callsign searched for.
    const std::string fields[] = {"NOT FOUND", std::string(callsign)};
    return Join(fields);
}

}  // namespace skua::server
