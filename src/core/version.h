#pragma once
// Version of this release of the workstation.
namespace skua {
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 309;
}  // namespace skua
