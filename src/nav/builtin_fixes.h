#pragma once
// The fixes built into the workstation: the 197-row table of the oceanic area and its edges
// (waypoint_table.h), and behind it today's oceanic entry, exit and landfall fixes
// (resources/navdata/nat_fixes.csv, built in).
#include <string_view>
#include <vector>

#include "named_fix.h"

namespace skua {

// One fix per name, in lookup order: every name of the table with its first row, then
// today's fixes that the table does not know. A name in both keeps the table's row unless
// today's position lies more than 10 NM from it (URTAK, moved far north), and takes today's
// role either way. Records and names point into data built into the program.
std::vector<NamedFix> BuiltInFixes();

// The built-in text of today's fixes: "#" comment lines, then "NAME,latitude,longitude,role"
// with the role "entry" or "landfall".
std::string_view NATFixesText();

}  // namespace skua
