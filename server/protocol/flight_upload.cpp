#include "protocol/flight_upload.h"

#include <vector>

#include "core/text.h"
#include "wire/flight_layouts.h"
#include "wire/record_fields.h"
#include "wire/service_protocol.h"

namespace skua::server {

Result<int> CheckFlightUpload(std::string_view upload) {
    const Result<std::vector<std::string_view>> split = SplitUpload(upload);
    if (!split) return Failure{split.reason()};
    const std::vector<std::string_view>& records = split.value();
    const std::size_t count = records.size();
    if (count > static_cast<std::size_t>(kMaxUploadFlights))
        return Failure{"Flight upload holds more than " + std::to_string(kMaxUploadFlights) + " flights"};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view record = records[i];
        const std::string number = std::to_string(i + 1);
        if (record.size() > kMaxUploadRecordBytes) return Failure{"Flight " + number + " of the upload is too long"};
        if (const auto fields = SplitFields(record, kFlightRecordFormat); !fields)
            return Failure{"Flight " + number + " of the upload " + fields.reason() +
                           " (a \"::\" or \"||\" typed in a field?)"};
    }
    return static_cast<int>(count);
}

std::string HeldCallsigns(std::string_view upload) {
    std::string callsigns;
    const Result<std::vector<std::string_view>> records = SplitUpload(upload);
    if (!records) return "";
    for (const std::string_view record : records.value()) {
        const std::string callsign = ToUpper(Trim(record.substr(0, record.find(kFieldSeparator))));
        // A network callsign has no blank, so a flight named with one matches none.
        if (callsign.empty() || callsign.find(' ') != std::string::npos) continue;
        callsigns += callsign;
        callsigns += ' ';
    }
    return callsigns;
}

}  // namespace skua::server
