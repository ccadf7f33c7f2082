#pragma once
// The nearest named fix to a position, for telling a controller where a pilot is.
#include <optional>
#include <string>

namespace skua::server {

struct NearbyFix {
    std::string name;
    double distanceNm = 0;
};

class FixFinder {
public:
    virtual ~FixFinder() = default;
    // The nearest fix within `withinNm` of the position, if any.
    virtual std::optional<NearbyFix> Nearest(double latitudeDeg, double longitudeDeg, double withinNm) const = 0;
};

}  // namespace skua::server
