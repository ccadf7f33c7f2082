#pragma once
// The records that carry a flight between the workstation's files, the workstations and the
// service host, each stated once: which field stands in which place. Both programs read and
// build them from these lists, so a field count is never written down twice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace skua {

// A flight's fields as the records name them (after the flight form's boxes).
enum class FlightField : std::uint8_t {
    Flightnum, WPT1, WPT1Z, FL, Mach, WPT2, WPT2Z, WPT3, EastWest, Inbound,
    Fplan, Track, SELCAL, OrigDest, EQPT, Notes, HandoffState, HandoffFacility, HandoffTime,
    None,  // a column that is written empty and not read
};

using FlightLayout = std::span<const FlightField>;

// The longest callsign, in characters, that the flight form takes and a handoff carries.
inline constexpr std::size_t kMaxCallsignCharacters = 12;

// Fields are joined with "||"; the records of an upload or a search reply with "::".
inline constexpr std::string_view kFieldSeparator = "||";
inline constexpr std::string_view kRecordSeparator = "::";

// Where a record's separator stands: between its fields, or after each of them.
enum class SeparatorPlace : std::uint8_t { Between, AfterEach };

// A record: its fields, and how they are joined.
struct RecordFormat {
    FlightLayout fields;
    std::string_view separator;
    SeparatorPlace place;
};

// The flight as it travels between workstations: in every poll's upload (fields joined by
// "||", each record followed by "::") and inside every handoff.
inline constexpr std::array kFlightRecord{
    FlightField::Flightnum, FlightField::WPT1,     FlightField::WPT1Z,  FlightField::FL,
    FlightField::Mach,      FlightField::WPT2,     FlightField::WPT2Z,  FlightField::WPT3,
    FlightField::EastWest,  FlightField::Inbound,  FlightField::Fplan,  FlightField::Track,
    FlightField::SELCAL,    FlightField::OrigDest, FlightField::EQPT,   FlightField::Notes,
};

// The flight handed off: the flight record and the facility it came from, each field
// followed by "||".
inline constexpr auto kHandoffRecord = [] {
    std::array<FlightField, kFlightRecord.size() + 1> fields{};
    for (std::size_t i = 0; i < kFlightRecord.size(); ++i) fields[i] = kFlightRecord[i];
    fields.back() = FlightField::HandoffFacility;
    return fields;
}();

inline constexpr RecordFormat kFlightRecordFormat{kFlightRecord, kFieldSeparator, SeparatorPlace::Between};
inline constexpr RecordFormat kHandoffRecordFormat{kHandoffRecord, kFieldSeparator, SeparatorPlace::AfterEach};

// One line of the session file, each field followed by "||".
inline constexpr std::array kSessionLine{
    FlightField::Flightnum,    FlightField::WPT1,     FlightField::WPT1Z,           FlightField::FL,
    FlightField::Mach,         FlightField::WPT2,     FlightField::WPT2Z,           FlightField::WPT3,
    FlightField::EastWest,     FlightField::Inbound,  FlightField::Fplan,           FlightField::Track,
    FlightField::SELCAL,       FlightField::OrigDest, FlightField::EQPT,            FlightField::Notes,
    FlightField::HandoffState, FlightField::HandoffFacility, FlightField::HandoffTime,
};

inline constexpr RecordFormat kSessionLineFormat{kSessionLine, kFieldSeparator, SeparatorPlace::AfterEach};

}  // namespace skua
