#include "protocol/flight_upload.h"

#include <functional>
#include <vector>

#include "core/text.h"
#include "wire/flight_layouts.h"
#include "wire/record_fields.h"
#include "wire/service_protocol.h"

namespace skua::server {
namespace {

// The number of flights of an upload whose records all fit the limits and the layout; else
// the reason, naming the flight at an index by `flightName`.
Result<int> CheckUploadRecords(std::string_view upload, const std::function<std::string(std::size_t)>& flightName) {
    const Result<std::vector<std::string_view>> split = SplitUpload(upload);
    if (!split) return Failure{split.reason()};
    const std::vector<std::string_view>& records = split.value();
    const std::size_t count = records.size();
    if (count > static_cast<std::size_t>(kMaxUploadFlights))
        return Failure{"Flight upload holds more than " + std::to_string(kMaxUploadFlights) + " flights"};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view record = records[i];
        if (record.size() > kMaxUploadRecordBytes) return Failure{flightName(i) + " is too long"};
        if (const auto fields = SplitFields(record, kFlightRecordFormat); !fields)
            return Failure{flightName(i) + " " + fields.reason() + " (a \"::\" or \"||\" typed in a field?)"};
    }
    return static_cast<int>(count);
}

// The callsign of a flight as the network knows it: trimmed, in upper case; "" for a
// name with a blank, which no network callsign has.
std::string NetworkCallsign(std::string_view callsign) {
    std::string trimmed = ToUpper(Trim(callsign));
    return trimmed.find(' ') == std::string::npos ? trimmed : std::string();
}

}  // namespace

Result<int> CheckFlightUpload(std::string_view upload) {
    return CheckUploadRecords(upload, [](std::size_t i) { return "Flight " + std::to_string(i + 1) + " of the upload"; });
}

Status CheckHandedOffFlight(std::string_view flightRecord) {
    // The receiver uploads the flight at its next poll: it must pass there as it came.
    std::string upload;
    AppendUploadRecord(upload, flightRecord);
    const Result<int> checked = CheckUploadRecords(upload, [](std::size_t) { return std::string("The flight handed off"); });
    if (!checked) return Failure{checked.reason()};
    return {};
}

std::string HeldCallsigns(std::string_view upload) {
    std::string callsigns;
    const Result<std::vector<std::string_view>> records = SplitUpload(upload);
    if (!records) return "";
    for (const std::string_view record : records.value()) {
        const std::string callsign = NetworkCallsign(record.substr(0, record.find(kFieldSeparator)));
        if (callsign.empty()) continue;
        callsigns += callsign;
        callsigns += ' ';
    }
    return callsigns;
}

bool HoldsCallsign(std::string_view heldCallsigns, std::string_view callsign) {
    const std::string wanted = NetworkCallsign(callsign);
    return !wanted.empty() && (" " + std::string(heldCallsigns)).find(" " + wanted + " ") != std::string::npos;
}

}  // namespace skua::server
