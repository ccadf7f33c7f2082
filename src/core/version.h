#pragma once
// Version of this release of the workstation.
#include <string>

namespace skua {
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 309;

// "major.minor.revision", as the service host is told it: "1.1.309".
inline std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}
}  // namespace skua
