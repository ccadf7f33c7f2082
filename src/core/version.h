#pragma once
// Version of this release of both programs, from the project's declaration in the build.
#include <string>

namespace skua {
inline constexpr int kVersionMajor = SKUA_VERSION_MAJOR;
inline constexpr int kVersionMinor = SKUA_VERSION_MINOR;
inline constexpr int kVersionRevision = SKUA_VERSION_REVISION;

// "major.minor.revision", as the service host is told it: "1.1.309".
inline std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}
}  // namespace skua
