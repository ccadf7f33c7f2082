#include "protocol/flight_upload.h"

#include <functional>
#include <vector>

#include "core/text.h"
#include "wire/flight_layouts.h"
#include "wire/record_fields.h"
#include "wire/service_protocol.h"

namespace skua::server {
namespace {

// The callsign of a flight as the network knows it: trimmed, in upper case; "" for a
// name with a blank, which no network callsign has.
std::string NetworkCallsign(std::string_view callsign) {
    std::string trimmed = ToUpper(Trim(callsign));
    return trimmed.find(' ') == std::string::npos ? trimmed : std::string();
}

// An upload whose records all fit the limits and the layout, read in one pass; else the
// reason, naming the flight at an index by `flightName`.
Result<CheckedUpload> CheckUploadRecords(std::string_view upload,
                                         const std::function<std::string(std::size_t)>& flightName) {
    const Result<std::vector<std::string_view>> split = SplitUpload(upload);
    if (!split) return Failure{split.reason()};
    const std::vector<std::string_view>& records = split.value();
    const std::size_t count = records.size();
    if (count > static_cast<std::size_t>(kMaxUploadFlights))
        return Failure{"Flight upload holds more than " + std::to_string(kMaxUploadFlights) + " flights"};
    CheckedUpload checked{static_cast<int>(count), {}};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view record = records[i];
        if (record.size() > kMaxUploadRecordBytes) return Failure{flightName(i) + " is too long"};
        if (const auto fields = SplitFields(record, kFlightRecordFormat); !fields)
            return Failure{flightName(i) + " " + fields.reason() + " (a \"::\" or \"||\" typed in a field?)"};
        const std::string callsign = NetworkCallsign(record.substr(0, record.find(kFieldSeparator)));
        if (callsign.empty()) continue;
        checked.heldCallsigns += callsign;
        checked.heldCallsigns += ' ';
    }
    return checked;
}

}  // namespace

Result<CheckedUpload> CheckFlightUpload(std::string_view upload) {
    return CheckUploadRecords(upload, [](std::size_t i) { return "Flight " + std::to_string(i + 1) + " of the upload"; });
}

Status CheckHandedOffFlight(std::string_view flightRecord) {
    // The receiver uploads the flight at its next poll: it must pass there as it came.
    std::string upload;
    AppendUploadRecord(upload, flightRecord);
    const Result<CheckedUpload> checked =
        CheckUploadRecords(upload, [](std::size_t) { return std::string("The flight handed off"); });
    if (!checked) return Failure{checked.reason()};
    return {};
}

bool HoldsCallsign(std::string_view heldCallsigns, std::string_view callsign) {
    std::string wanted = NetworkCallsign(callsign);
    if (wanted.empty()) return false;
    wanted += ' ';
    // A whole callsign of the list: at its start, or right after a blank.
    for (std::size_t at = heldCallsigns.find(wanted); at != std::string_view::npos;
         at = heldCallsigns.find(wanted, at + 1))
        if (at == 0 || heldCallsigns[at - 1] == ' ') return true;
    return false;
}

}  // namespace skua::server
