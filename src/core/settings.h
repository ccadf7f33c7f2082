#pragma once
// What a real installation sets for itself: where the NAT track message and the service host
// are, and the sign-on password the panel offers. The defaults are the ones the workstation
// was built with; the window loads all but the password from the working folder.
#include <string>

#include "wire/service_protocol.h"

namespace skua {

// The settings file in the working folder.
inline constexpr const char* kSettingsFileName = "skua.ini";

// Conformance alerts ("[alerts]"): how far a held flight may be off its cleared level in
// feet and off its cleared route in nautical miles before it is alerted, and how many
// minutes ahead of its entry a flight coming without a clearance is.
struct ConformanceLimits {
    int levelToleranceFeet = 300;
    int routeToleranceNm = 10;
    int noClearanceMinutes = 30;
};

struct Settings {
    // The published North Atlantic track message page.
    std::string natPageUrl = "https://www.notams.faa.gov/common/nat.html";
    // The service host shared by the controllers on line: "http" or "https", and host:port.
    std::string serviceScheme = "http";
    std::string serviceHost = "127.0.0.1:8088";
    // The controller's own fix file, relative to the working folder or absolute; "" for none.
    std::string fixFile;
    // Minutes past its estimate after which a flight's missing position report is alerted.
    int overdueMinutes = 3;
    ConformanceLimits conformance;
    // The plot's view as last left ("latitude longitude zoomSteps"); "" for the whole chart.
    std::string plotView;
    // The network's positions ("[network]"): asked of the service host while signed on
    // (`positions`), other controllers' and nobody's pilots drawn as grey crosses on the plot
    // (`traffic`), held flights reported over their next point by themselves (`autoReports`),
    // and their estimates revised once they differ from the network's by `reviseMinutes`.
    bool networkPositions = true;
    bool networkTraffic = true;
    bool autoReports = true;
    int reviseMinutes = 3;
    // Offered in the sign-on panel; never written anywhere.
    std::string signOnPassword = "pebble";

    // "http://host:port/Corvel/cgi-php/", under which every request of the service lives.
    std::string ServiceBase() const { return serviceScheme + "://" + serviceHost + std::string(kServicePath); }
};

}  // namespace skua
