#pragma once
// Fix files of the controller's own: the navigation data that flight-simulator users keep
// current, in the widely used fix file format. Optional header lines first ("I" or "A",
// then a version line such as "600 Version - ..." or "1101 ..."), then one fix per line,
// "latitude longitude NAME [more fields]" in decimal degrees, north and east positive, and
// a line "99" at the end.
#include <string>
#include <string_view>
#include <vector>

#include "core/geo_point.h"

namespace skua {

struct FileFix {
    std::string name;
    GeoPoint position;
};

struct FixFileContents {
    // The fixes inside the North Atlantic box (30N to 72N, 80W to 0), the first row of each
    // name, in file order.
    std::vector<FileFix> fixes;
    // Lines that are neither a header, a fix, a blank line nor the end.
    int skippedLines = 0;
};

// Reads a whole fix file; lines after "99" are not read.
FixFileContents ReadFixFile(std::string_view text);

}  // namespace skua
